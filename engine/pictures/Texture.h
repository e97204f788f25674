#pragma once
// A picture: its pixel size (read from the PNG or JPEG header, without decoding), its
// pixels decoded lazily (RGBA32 SDL_Surface) only when the renderer asks, and
// a slot where the renderer hangs its GPU texture. Needs no renderer, so
// headless runs never decode a picture they do not draw.

#include <string>
#include <vector>

#include "engine/base/Ref.h"

struct SDL_Surface;

namespace engine {

class Texture : public Ref {
public:
    using GpuDestroy = void (*)(void* handle);

    // A texture of a picture file (full path); null if the file cannot be read, is no picture or is
    // larger than the game decodes (PictureHeader.h).
    static RefPtr<Texture> fromFile(const std::string& fullPath);
    // A texture of pixels made in memory (takes the surface; converted to RGBA32).
    static RefPtr<Texture> fromSurface(const std::string& name, SDL_Surface* surface);
    // The default particle picture: a soft white dot, 32 x 32.
    static RefPtr<Texture> softDot();

    // Name it was loaded under (asset name or path).
    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    // Size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels as RGBA32, decoded on first call (null if decoding fails, logged once).
    SDL_Surface* surface();
    // True once the pixels are decoded.
    bool isDecoded() const { return surface_ != nullptr; }
    // Decodes the pictures among `textures` that are not decoded yet on several threads at once
    // (a screen's first frame shows dozens); one that fails is left for its surface() to report.
    // With `premultiplied` the threads also multiply the colours by alpha, as a renderer that
    // blends premultiplied pictures uploads them (then isPremultiplied()).
    static void decodeAll(const std::vector<Texture*>& textures, bool premultiplied = false);
    // True when the decoded pixels are premultiplied (decodeAll asked for it); surface() decodes straight.
    bool isPremultiplied() const { return premultiplied_; }
    // How many threads decodeAll uses at most: min(8, the cores), or `threads` once set (the benchmark).
    static unsigned decodeThreads();
    static void setDecodeThreads(unsigned threads);
    // Frees the decoded pixels (they are decoded again when asked).
    void releaseSurface();

    // The renderer's GPU texture: a handle, its destroy function (called when
    // the texture dies or the slot is replaced), and whose it is (the renderer).
    void setGpuHandle(void* handle, GpuDestroy destroy, const void* owner);
    void* gpuHandle() const { return gpu_; }
    const void* gpuOwner() const { return gpuOwner_; }
    // Destroys the GPU handle now (the renderer going away).
    void clearGpuHandle();

    // Reads the pixel size from a PNG file's header; false if it is not a PNG.
    static bool readPngSize(const std::string& fullPath, int& width, int& height);

    ~Texture() override;

    // Whether the file decodes as the game's pictures are decoded (PNG or JPEG); `why` when not. Any thread.
    static bool decodes(const std::string& path, std::string& why);

private:
    friend class TextureCache;
    Texture() = default;
    // The file's pixels as RGBA32, or null (SDL's error says why); safe on any thread.
    static SDL_Surface* decodeFile(const std::string& path);
    void adoptPixels(SDL_Surface* rgba);
    std::string name_, path_;
    int width_ = 0, height_ = 0;
    SDL_Surface* surface_ = nullptr;
    bool decodeFailed_ = false;
    bool premultiplied_ = false;
    void* gpu_ = nullptr;
    GpuDestroy gpuDestroy_ = nullptr;
    const void* gpuOwner_ = nullptr;
};

}  // namespace engine
