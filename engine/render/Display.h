#pragma once
// The drawing surface: a window or an offscreen surface, with its SDL renderer.
// The accelerated (OpenGL) renderer comes first, SDL's software renderer is the
// fallback. The design size is drawn with "exact fit": x and y scale on their own.

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/app/Application.h"

namespace engine {

class Display {
public:
    // A window of `width` x `height` design units titled `title`; resizable if asked; present waits for
    // the screen's refresh unless `vsync` is off (benchmarks).
    static std::unique_ptr<Display> createWindow(const std::string& title, int width, int height,
                                                 bool resizable, const SurfaceAttrs& attrs = {}, bool vsync = true);
    // An offscreen surface of the design size (no window shown); accelerated through EGL when it can.
    static std::unique_ptr<Display> createOffscreen(int width, int height, const SurfaceAttrs& attrs = {});
    // An offscreen surface on SDL's software renderer only (benchmarks, comparisons).
    static std::unique_ptr<Display> createSoftware(int width, int height);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The SDL renderer everything draws with.
    SDL_Renderer* renderer() const { return renderer_; }
    // The window (hidden for an accelerated offscreen surface), or null on a software offscreen surface.
    SDL_Window* window() const { return window_; }
    // True on the OpenGL renderer, false on the software one.
    bool accelerated() const { return accelerated_; }
    // True when the surface is a window the player sees.
    bool isWindow() const { return visibleWindow_; }
    // SDL's name of the renderer ("opengl", "software", ...).
    const char* rendererName() const;

    // Design size in units (960 x 640 for the game).
    int designWidth() const { return designW_; }
    int designHeight() const { return designH_; }
    // Size of the drawable in pixels.
    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    // Exact-fit scale: output pixels per design unit, on each axis.
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }

    // Maps a window point (SDL mouse coordinates, origin top left) to design units (origin bottom left).
    SDL_FPoint windowToDesign(float x, float y) const;
    // Follows window resizes (the scale follows); true if the event changed the size.
    bool handleEvent(const SDL_Event& event);
    // Re-reads the output size and applies the exact-fit scale.
    void refreshScale();
    // Shows what was drawn (a no-op on the software offscreen surface; the accelerated one
    // waits until its GL commands are done, which its swap does not).
    void present();

private:
    Display() = default;
    bool makeRenderer(bool vsync);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // target of the software offscreen renderer
    void (*glFinish_)() = nullptr;     // set on the accelerated offscreen surface
    bool videoInit_ = false;
    bool accelerated_ = false;
    bool visibleWindow_ = false;
    int designW_ = 0, designH_ = 0;
    int outputW_ = 0, outputH_ = 0;
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine
