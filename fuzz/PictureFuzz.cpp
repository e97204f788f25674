// A picture file of any bytes (a damaged PNG, or a JPEG from the promotion
// server): the size read from its header, then its pixels decoded. Neither
// may crash; a picture that cannot be read gives nothing.
#include <SDL.h>

#include <cstdint>

#include "engine/pictures/Texture.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeInput(data, size, "input.png");
    int width = 0, height = 0;
    const bool header = engine::Texture::readPngSize(path, width, height);
    if (auto texture = engine::Texture::fromFile(path)) {
        // Pixels decoded from a PNG have the size its header gave.
        if (SDL_Surface* pixels = texture->surface())
            if (header && (pixels->w != width || pixels->h != height)) __builtin_trap();
        texture->releaseSurface();
    }
    return 0;
}
