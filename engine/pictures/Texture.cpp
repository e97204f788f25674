#include "engine/pictures/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

// True when every chunk of the PNG fits in the file. libpng spins for minutes
// on a chunk that claims more bytes than the file has (a 346-byte picture whose
// pixel chunk claimed a gigabyte froze the game), so such a file is not decoded.
bool pngChunksFit(SDL_RWops* file) {
    const Sint64 size = SDL_RWsize(file);
    const Sint64 start = SDL_RWtell(file);
    Sint64 at = start + 8;  // past the signature
    bool fits = size > 0;
    while (fits && at < size) {
        unsigned char head[8];
        if (SDL_RWseek(file, at, RW_SEEK_SET) < 0 || SDL_RWread(file, head, 1, 8) != 8) {
            fits = false;
            break;
        }
        const Sint64 length = (Sint64(head[0]) << 24) | (head[1] << 16) | (head[2] << 8) | head[3];
        at += 12 + length;  // length, type, data, CRC
        fits = at <= size;
        if (std::memcmp(head + 4, "IEND", 4) == 0) break;
    }
    SDL_RWseek(file, start, RW_SEEK_SET);
    return fits;
}

// Only the game's own kinds of picture: a downloaded one is outside input, and
// SDL_image's other decoders (SVG, TGA, ...) are no business of ours.
SDL_Surface* loadPngOrJpeg(const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    const char* type = IMG_isPNG(file) ? "PNG" : IMG_isJPG(file) ? "JPG" : nullptr;
    const char* refused = !type ? "neither PNG nor JPEG"
                          : std::strcmp(type, "PNG") == 0 && !pngChunksFit(file) ? "a PNG chunk runs past the end"
                                                                                : nullptr;
    if (refused) {
        SDL_RWclose(file);
        SDL_SetError("%s", refused);
        return nullptr;
    }
    return IMG_LoadTyped_RW(file, 1, type);
}

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: it only ever covers a 17-byte header.
uint32_t pngCrc(const unsigned char* bytes, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= bytes[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

}  // namespace

bool Texture::readPngSize(const std::string& fullPath, int& width, int& height) {
    std::FILE* f = std::fopen(fullPath.c_str(), "rb");
    if (!f) return false;
    // Signature, then the IHDR chunk: length, type, 13 bytes of data, CRC.
    unsigned char h[33];
    const bool ok = std::fread(h, 1, sizeof h, f) == sizeof h;
    std::fclose(f);
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!ok || std::memcmp(h, sig, 8) != 0 || std::memcmp(h + 12, "IHDR", 4) != 0) return false;
    // A damaged header must not hand out a made-up size (a huge invisible sprite that takes every touch).
    const uint32_t crc = (static_cast<uint32_t>(h[29]) << 24) | (h[30] << 16) | (h[31] << 8) | h[32];
    if (pngCrc(h + 12, 17) != crc) return false;
    // Width and height: big-endian, bytes 16..23 (the IHDR chunk).
    auto be32 = [&](int at) {
        return (static_cast<uint32_t>(h[at]) << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    width = static_cast<int>(be32(16));
    height = static_cast<int>(be32(20));
    return width > 0 && height > 0;
}

RefPtr<Texture> Texture::fromFile(const std::string& fullPath) {
    RefPtr<Texture> t(new Texture);
    t->name_ = t->path_ = fullPath;
    if (readPngSize(fullPath, t->width_, t->height_)) return t;
    // Not a PNG (a JPEG from the promotion server): decode now to learn the size.
    if (!t->surface()) return nullptr;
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
