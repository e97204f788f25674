#pragma once
// Pictures on the GPU: uploading a decoded RGBA surface, and the blend modes
// that match how its pixels are stored (premultiplied where the renderer can
// blend that way, straight alpha on SDL's software renderer).

#include <SDL.h>

namespace engine {

struct BlendModes {
    bool premultiplied = false;  // pictures are uploaded with colour multiplied by alpha
    SDL_BlendMode normal = SDL_BLENDMODE_BLEND;
    SDL_BlendMode additive = SDL_BLENDMODE_ADD;
};

// The blend modes `renderer` supports, premultiplied when it can.
BlendModes chooseBlendModes(SDL_Renderer* renderer);
// Uploads `surface` as a static, linearly filtered texture; null (and one log line) on failure.
// `alreadyPremultiplied`: the pixels were premultiplied when decoded (Texture::decodeAll).
SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface, const BlendModes& modes,
                           bool alreadyPremultiplied = false);

}  // namespace engine
