/*
 * Tests a picture file on disk from the cheapest check to the dearest: the header is read, its
 * kind is compared with the server's Content-Type, its size is held to the limits, and only then
 * are the pixels decoded. The first failed test ends the check with its reason as the result. The
 * header pass and the decode each open the path anew.
 */
#include "engine/pictures/PictureCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/files/RegularFile.h"
#include "engine/pictures/PictureHeader.h"
#include "engine/pictures/Texture.h"

namespace engine {

namespace {

// "PNG", "JPG", "other" for any other image type, "" for none or not a picture type.
std::string typeOfContent(std::string type) {
    // Without a ';' find gives npos and the whole string stays; "Image/PNG ; q=1" ends up as
    // "image/png".
    type = type.substr(0, type.find(';'));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    if (type == "image/png") return "PNG";
    if (type == "image/jpeg" || type == "image/jpg" || type == "image/pjpeg") return "JPG";
    // "other" matches neither "PNG" nor "JPG", so image/webp is refused even over PNG bytes.
    if (type.rfind("image/", 0) == 0) return "other";
    return type.empty() || type == "application/octet-stream" || type == "binary/octet-stream" ? "" : "not a picture";
}

}  // namespace

std::string checkPicture(const std::string& path, const std::string& contentType) {
    std::FILE* stream = openRegularStream(path);
    SDL_RWops* file = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (!file) {
        // SDL closes the stream only once it has wrapped it.
        if (stream) std::fclose(stream);
        return "cannot be read";
    }
    const Sint64 size = SDL_RWsize(file);
    const PictureHeader header = readPictureHeader(file);
    SDL_RWclose(file);
    if (size == 0) return "the body is empty";
    const std::string claimed = typeOfContent(contentType);
    if (claimed == "not a picture") return "not a picture (Content-Type " + contentType + ")";
    if (header.kind == PictureKind::None) return "neither a PNG nor a JPEG";
    const std::string bytes = header.kind == PictureKind::Png ? "PNG" : "JPG";
    if (!claimed.empty() && claimed != bytes) return "a " + bytes + " sent as " + contentType;
    // Before anything is decoded: a bomb is refused by what its header claims.
    if (std::string refused = refusalOf(header); !refused.empty()) return refused;
    // 4096 x 2048 passes the side limit but takes 32 MiB, so it stops here; 2048 x 2048 is exactly
    // 16 MiB and passes.
    if (header.decodedBytes() > kMaxDownloadedPictureBytes) {
        char why[128];
        std::snprintf(why, sizeof why, "%d x %d pixels, %.1f MiB decoded: more than the %zu MiB %s", header.width,
                      header.height, double(header.decodedBytes()) / (1 << 20), kMaxDownloadedPictureBytes >> 20,
                      "a downloaded picture may take");
        return why;
    }
    std::string why;
    const bool ok = Texture::decodes(path, why);
    // SDL keeps an error buffer per thread and frees it only for its own threads.
    SDL_TLSCleanup();
    return ok ? "" : "does not decode: " + why;
}

}  // namespace engine
