/*
 * Turns decoded pixels into SDL textures and picks the blend modes they are drawn with. The modes
 * are chosen by a trial on the given renderer, and the upload then follows that choice: colours
 * are multiplied by alpha only if the premultiplied modes were accepted and the pixels are not
 * multiplied yet. Modes and pixels must therefore come from the same decision.
 */
#include "engine/render/GpuTexture.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {

BlendModes chooseBlendModes(SDL_Renderer* renderer) {
    BlendModes modes;
    // Source plus destination times (1 - source alpha): the source factor is one because its
    // colours already carry their alpha.
    SDL_BlendMode premul =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Adds the source colours and leaves the destination's alpha as it was.
    SDL_BlendMode premulAdd =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // SDL only tells whether a blend mode works by trying it on a texture.
    SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // Both modes must be accepted, otherwise all three fields keep their defaults and the two
    // never mix.
    if (probe && SDL_SetTextureBlendMode(probe, premul) == 0 && SDL_SetTextureBlendMode(probe, premulAdd) == 0) {
        modes.premultiplied = true;
        modes.normal = premul;
        modes.additive = premulAdd;
    }
    if (probe) SDL_DestroyTexture(probe);
    return modes;
}

SDL_Texture* uploadSurface(SDL_Renderer* renderer, SDL_Surface* surface, const BlendModes& modes,
                           bool alreadyPremultiplied) {
    if (!renderer || !surface) return nullptr;
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        log("render: cannot convert a %dx%d picture (%s)", surface->w, surface->h, SDL_GetError());
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h);
    if (tex) {
        SDL_LockSurface(rgba);
        if (modes.premultiplied && !alreadyPremultiplied) {
            // Works in a tightly packed copy, so the caller's surface keeps its straight colours.
            std::vector<Uint8> pixels(size_t(rgba->w) * rgba->h * 4);
            for (int y = 0; y < rgba->h; ++y) {
                const Uint8* src = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                Uint8* dst = pixels.data() + size_t(y) * rgba->w * 4;
                for (int x = 0; x < rgba->w * 4; x += 4) {
                    unsigned a = src[x + 3];
                    // Adding 127 rounds to nearest: 200 at alpha 127 gives 25527 / 255 = 100,
                    // where plain division gives 99.
                    dst[x + 0] = Uint8((src[x + 0] * a + 127) / 255);
                    dst[x + 1] = Uint8((src[x + 1] * a + 127) / 255);
                    dst[x + 2] = Uint8((src[x + 2] * a + 127) / 255);
                    dst[x + 3] = Uint8(a);
                }
            }
            SDL_UpdateTexture(tex, nullptr, pixels.data(), rgba->w * 4);
        } else {
            SDL_UpdateTexture(tex, nullptr, rgba->pixels, rgba->pitch);
        }
        SDL_UnlockSurface(rgba);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(tex, modes.normal);
    } else {
        log("render: cannot upload a %dx%d picture (%s)", rgba->w, rgba->h, SDL_GetError());
    }
    // Only a converted copy is freed; the surface passed in stays the caller's.
    if (rgba != surface) SDL_FreeSurface(rgba);
    return tex;
}

}  // namespace engine
