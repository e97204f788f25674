/*
 * Judges a picture file by cheap tests first: its length, the declared Content-Type, its leading
 * bytes, and whether the two agree. Only a file that passes these is decoded in full. The first
 * failed test supplies the returned reason.
 */
#include "engine/pictures/PictureCheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/pictures/Texture.h"

namespace engine {

namespace {

// "PNG", "JPG" or "" from the file's first bytes.
std::string typeOfBytes(const std::string& path, long& size) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "";
    unsigned char head[8] = {};
    const std::size_t n = std::fread(head, 1, sizeof head, f);
    std::fseek(f, 0, SEEK_END);
    size = std::ftell(f);
    std::fclose(f);
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n == 8 && std::memcmp(head, png, 8) == 0) return "PNG";
    if (n >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return "JPG";
    return "";
}

// "PNG", "JPG", "other" for any other image type, "" for none or not a picture type.
std::string typeOfContent(std::string type) {
    // Parameters go first, then case and spaces: "Image/PNG; q=1" ends as "image/png". Without a
    // semicolon, find gives npos and the whole string stays.
    type = type.substr(0, type.find(';'));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    type.erase(std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }), type.end());
    if (type == "image/png") return "PNG";
    if (type == "image/jpeg" || type == "image/jpg" || type == "image/pjpeg") return "JPG";
    if (type.rfind("image/", 0) == 0) return "other";
    // Generic binary types make no claim, like an empty type, so the bytes alone decide.
    return type.empty() || type == "application/octet-stream" || type == "binary/octet-stream" ? "" : "not a picture";
}

}  // namespace

std::string checkPicture(const std::string& path, const std::string& contentType) {
    // Stays -1 when the file cannot be opened, so that is not mistaken for an empty body.
    long size = -1;
    const std::string bytes = typeOfBytes(path, size);
    if (size == 0) return "the body is empty";
    const std::string claimed = typeOfContent(contentType);
    if (claimed == "not a picture") return "not a picture (Content-Type " + contentType + ")";
    if (bytes.empty()) return "neither a PNG nor a JPEG";
    // "other" equals neither signature's name, so PNG bytes sent as image/webp are refused; an
    // empty claim skips the test.
    if (!claimed.empty() && claimed != bytes)
        return "a " + bytes + " sent as " + contentType;
    std::string why;
    const bool ok = Texture::decodes(path, why);
    // SDL keeps an error buffer per thread and frees it only for its own threads.
    SDL_TLSCleanup();
    return ok ? "" : "does not decode: " + why;
}

}  // namespace engine
