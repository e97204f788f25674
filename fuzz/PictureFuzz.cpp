// A picture file of any bytes (a damaged PNG, or a JPEG from the promotion
// server): the size read from its header, then its pixels decoded. Neither
// may crash; a picture that cannot be read gives nothing.
#include <SDL.h>

#include <cstdint>

#include "engine/pictures/PictureHeader.h"
#include "engine/pictures/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeInput(data, size, "input.png");
    if (auto texture = engine::Texture::fromFile(path)) {
        // Only what the game decodes has a texture, and its pixels have the size its header gave.
        const int width = texture->width(), height = texture->height();
        if (width > engine::kMaxPictureSide || height > engine::kMaxPictureSide) __builtin_trap();
        if (SDL_Surface* pixels = texture->surface())
            if (pixels->w != width || pixels->h != height) __builtin_trap();
        texture->releaseSurface();
    }
    return 0;
}
