#include "engine/pictures/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/files/RegularFile.h"
#include "engine/pictures/PictureHeader.h"

namespace engine {

namespace {

// The file, when it is a regular file (a FIFO at the photo's place must not
// freeze the game), as SDL reads it; null with SDL's error set otherwise.
SDL_RWops* openPicture(const std::string& path) {
    std::FILE* stream = openRegularStream(path);
    if (!stream) {
        SDL_SetError("%s", errno == EINVAL ? "not a regular file" : std::strerror(errno));
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFP(stream, SDL_TRUE);
    if (!file) std::fclose(stream);
    return file;
}

PictureHeader headerOf(const std::string& path) {
    SDL_RWops* file = openPicture(path);
    const PictureHeader header = readPictureHeader(file);
    if (file) SDL_RWclose(file);
    return header;
}

// Only the game's own kinds of picture: a downloaded one is outside input, and
// SDL_image's other decoders (SVG, TGA, ...) are no business of ours. Each is
// checked before it is decoded: its size within what the game decodes, its
// parts whole within the file (see PictureHeader.h).
SDL_Surface* loadPngOrJpeg(const std::string& path) {
    SDL_RWops* file = openPicture(path);
    if (!file) return nullptr;
    const PictureHeader header = readPictureHeader(file);
    std::string refused = refusalOf(header);
    if (refused.empty()) refused = cutOf(file, header.kind);
    if (!refused.empty()) {
        SDL_RWclose(file);
        SDL_SetError("%s", refused.c_str());
        return nullptr;
    }
    return IMG_LoadTyped_RW(file, 1, header.kind == PictureKind::Png ? "PNG" : "JPG");
}

}  // namespace

bool Texture::readPngSize(const std::string& fullPath, int& width, int& height) {
    const PictureHeader header = headerOf(fullPath);
    if (header.kind != PictureKind::Png || header.width <= 0) return false;
    width = header.width;
    height = header.height;
    return true;
}

RefPtr<Texture> Texture::fromFile(const std::string& fullPath) {
    // The size from the header, PNG or JPEG: nothing is decoded before it is drawn.
    const PictureHeader header = headerOf(fullPath);
    if (!refusalOf(header).empty()) return nullptr;
    RefPtr<Texture> t(new Texture);
    t->name_ = t->path_ = fullPath;
    t->width_ = header.width;
    t->height_ = header.height;
    return t;
}

RefPtr<Texture> Texture::fromSurface(const std::string& name, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != surface) SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    RefPtr<Texture> t(new Texture);
    t->name_ = name;
    t->surface_ = rgba;
    t->width_ = rgba->w;
    t->height_ = rgba->h;
    return t;
}

RefPtr<Texture> Texture::softDot() {
    constexpr int kSize = 32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = r >= 1 ? 0 : (1 - r) * (1 - r);
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
        }
    }
    return fromSurface("<soft dot>", s);
}

SDL_Surface* Texture::decodeFile(const std::string& path) {
    SDL_Surface* loaded = loadPngOrJpeg(path);
    if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

bool Texture::decodes(const std::string& path, std::string& why) {
    SDL_Surface* pixels = loadPngOrJpeg(path);
    if (!pixels) why = IMG_GetError();
    SDL_FreeSurface(pixels);
    return pixels != nullptr;
}

void Texture::adoptPixels(SDL_Surface* rgba) {
    surface_ = rgba;
    width_ = surface_->w;
    height_ = surface_->h;
}

SDL_Surface* Texture::surface() {
    if (surface_ || decodeFailed_ || path_.empty()) return surface_;
    SDL_Surface* rgba = decodeFile(path_);
    if (!rgba) {
        decodeFailed_ = true;
        log("picture %s cannot be decoded: %s", path_.c_str(), IMG_GetError());
        return nullptr;
    }
    adoptPixels(rgba);
    return surface_;
}

void Texture::releaseSurface() {
    // Pictures made in memory have no file to decode again from.
    if (surface_ && !path_.empty()) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
        premultiplied_ = false;
    }
}

void Texture::setGpuHandle(void* handle, GpuDestroy destroy, const void* owner) {
    if (gpu_ == handle) {
        gpuDestroy_ = destroy;
        gpuOwner_ = owner;
        return;
    }
    clearGpuHandle();
    gpu_ = handle;
    gpuDestroy_ = destroy;
    gpuOwner_ = owner;
}

void Texture::clearGpuHandle() {
    if (gpu_ && gpuDestroy_) gpuDestroy_(gpu_);
    gpu_ = nullptr;
    gpuDestroy_ = nullptr;
    gpuOwner_ = nullptr;
}

Texture::~Texture() {
    clearGpuHandle();
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
