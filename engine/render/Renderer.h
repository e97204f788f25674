#pragma once
// Draws the director's running scene (or both scenes of a fade, with its black
// overlay) on a Display: sprites, progress bars and particles as textured
// quads with full affine transforms, cascaded opacity and tint, batched by
// texture and blend. Pictures are uploaded lazily and kept in the Texture's
// GPU slot; those a frame shows for the first time decode together, on
// several threads. Past the middle of a fade the old scene's pictures leave
// the GPU (they upload again if shown again). Pending screen captures are read back from the frame it draws.
// Destroy the Renderer before its Display.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/pictures/Texture.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/DrawOrder.h"

namespace engine {

class Display;
class Node;
class Scene;

struct FrameStats {
    int nodes = 0;      // nodes visited for drawing
    int quads = 0;      // textured quads drawn
    int drawCalls = 0;  // SDL draw calls (geometry runs, or copies on the software renderer)
};

class Renderer {
public:
    explicit Renderer(Display& display);
    // Frees every GPU texture it made (the textures upload again on another renderer).
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to black, draws the running scene or the fade, and reads back for pending captures; no present.
    void draw();
    // draw(), present, then the callbacks of finished captures.
    void renderFrame();
    // A window's frame: draws and presents only when it would differ from the frame presented
    // last (the same quads of the same pictures at the same places), or a capture waits for it, or
    // the window must be painted again (invalidate()). True when it presented.
    bool renderFrameIfChanged();
    // The next renderFrameIfChanged() draws whatever it finds (the window was uncovered or resized).
    void invalidate() { presentedValid_ = false; }
    // With `wait`, renderFrame waits for the capture PNGs, so callbacks come right after their frame (headless).
    void setWaitForCaptures(bool wait) { waitForCaptures_ = wait; }

    // The GPU texture of a picture, uploaded on first use; null when it has no pixels.
    SDL_Texture* gpuTexture(Texture* texture);
    // How pictures are stored and blended on this renderer.
    const BlendModes& blendModes() const { return modes_; }
    // Counters of the last draw().
    const FrameStats& lastFrameStats() const { return stats_; }
    // The display it draws on.
    Display& display() const { return display_; }

private:
    // What draw() would send to SDL, summed up without drawing it.
    uint64_t frameSignature();
    void drawScene(Node* root);
    void decodeNewPictures();
    void releaseLeavingScene(Scene* leaving);
    void drawSprite(const DrawItem& item);
    void drawProgressBar(const DrawItem& item);
    void drawParticles(const DrawItem& item);
    void drawBlack(float alpha);
    void readBackForCaptures(bool designSized);
    SDL_Color vertexColor(uint8_t r, uint8_t g, uint8_t b, float alpha) const;
    SDL_FPoint toScreen(float x, float y) const { return {x, designH_ - y}; }

    Display& display_;
    SDL_Renderer* sdl_;
    BlendModes modes_;
    QuadBatch batch_;
    std::vector<DrawItem> items_;       // reused every frame
    std::vector<Texture*> newPictures_;  // pictures of this frame not decoded yet
    std::vector<Texture*> drawnNow_;
    std::vector<Node*> leavingNodes_;
    WeakPtr<Scene> released_;            // the scene of the last fade whose pictures went
    std::vector<SDL_Vertex> fan_;       // radial progress bars
    std::vector<Vec2> fanPoints_;
    std::vector<WeakPtr<Texture>> uploaded_;  // textures holding our GPU handles
    std::vector<WeakPtr<Texture>> failed_;    // pictures that would not upload (not tried again)
    size_t pruneMark_ = 16;
    SDL_Texture* captureTarget_ = nullptr;
    FrameStats stats_;
    float designH_;
    bool waitForCaptures_ = false;
    bool dryRun_ = false;             // frameSignature() at work: nothing reaches SDL
    uint64_t uploads_ = 0;            // pictures uploaded so far (a new one may reuse a freed handle)
    uint64_t presentedSignature_ = 0;
    bool presentedValid_ = false;
};

}  // namespace engine
