#include "engine/render/Display.h"

#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

void applyGlAttributes(const SurfaceAttrs& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.multisamples);
}

// Starts SDL's video with `driver` unless video already runs; true when it runs.
bool startVideo(const char* driver) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    std::string saved = before ? before : "";
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is only read at start-up; put it back so a later window gets the real driver.
    if (driver) {
        if (saved.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        else SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.c_str());
    }
    return ok;
}

}  // namespace

std::unique_ptr<Display> Display::createWindow(const std::string& title, int width, int height,
                                               bool resizable, const SurfaceAttrs& attrs, bool vsync) {
    std::unique_ptr<Display> d(new Display);
    d->designW_ = width;
    d->designH_ = height;
    if (!startVideo(nullptr)) {
        log("display: no video (%s)", SDL_GetError());
        return nullptr;
    }
    d->videoInit_ = true;
    // With no display SDL falls back to its offscreen driver: a "window" nobody sees, that
    // runs until killed. Only an SDL_VIDEODRIVER that names a driver makes that one a window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        log("display: no display to open a window on (SDL found only its %s driver)", driver);
        return nullptr;
    }
    applyGlAttributes(attrs);
    // High density: the drawable in the screen's own pixels (a phone's browser has three to a
    // CSS pixel); points still come in window units, which windowToDesign maps.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI |
                   (resizable ? SDL_WINDOW_RESIZABLE : 0);
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, flags);
    if (!d->window_) {
        // No GL visual: a plain window still takes the software renderer.
        flags &= ~SDL_WINDOW_OPENGL;
        d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, flags);
    }
    if (!d->window_) {
        log("display: cannot open a window (%s)", SDL_GetError());
        return nullptr;
    }
    d->visibleWindow_ = true;
    // The window loop draws as often as it can; vsync keeps that to the screen's rate.
    if (!d->makeRenderer(vsync)) return nullptr;
    return d;
}

std::unique_ptr<Display> Display::createOffscreen(int width, int height, const SurfaceAttrs& attrs) {
    std::unique_ptr<Display> d(new Display);
    d->designW_ = width;
    d->designH_ = height;
    // The offscreen driver gives the same OpenGL renderer through EGL; an already
    // running driver (a window elsewhere in the process) serves with a hidden window.
    if (startVideo("offscreen")) {
        d->videoInit_ = true;
        applyGlAttributes(attrs);
        d->window_ = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (d->window_ && d->makeRenderer(false) && d->accelerated_) {
            // Swapping a surface nobody sees finishes nothing: Mesa's llvmpipe then keeps every
            // frame's commands and their memory (tens of kilobytes per texture switch) queued,
            // and a flush alone still lets them pile up.
            d->glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
            return d;
        }
    }
    log("display: no accelerated offscreen surface (%s); using the software renderer", SDL_GetError());
    return createSoftware(width, height);
}

std::unique_ptr<Display> Display::createSoftware(int width, int height) {
    std::unique_ptr<Display> d(new Display);
    d->designW_ = width;
    d->designH_ = height;
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d->surface_) {
        log("display: cannot make a %dx%d surface (%s)", width, height, SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) {
        log("display: no software renderer (%s)", SDL_GetError());
        return nullptr;
    }
    d->accelerated_ = false;
    d->refreshScale();
    return d;
}

bool Display::makeRenderer(bool vsync) {
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync);
    if (renderer_) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer_, &info);
        accelerated_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    } else {
        log("display: no accelerated renderer (%s); using the software renderer", SDL_GetError());
    }
    if (!renderer_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE | sync);
        accelerated_ = false;
    }
    if (!renderer_) {
        log("display: no renderer at all (%s)", SDL_GetError());
        return false;
    }
    refreshScale();
    return true;
}

Display::~Display() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

const char* Display::rendererName() const {
    static thread_local SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

void Display::refreshScale() {
    if (!renderer_) return;
    if (SDL_GetRendererOutputSize(renderer_, &outputW_, &outputH_) != 0 || outputW_ <= 0 || outputH_ <= 0) {
        outputW_ = designW_;
        outputH_ = designH_;
    }
    scaleX_ = float(outputW_) / float(designW_);
    scaleY_ = float(outputH_) / float(designH_);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

SDL_FPoint Display::windowToDesign(float x, float y) const {
    // Mouse points are in window coordinates, which differ from pixels on high-density screens.
    int ww = outputW_, wh = outputH_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {x, float(designH_) - y};
    float dx = x * float(designW_) / float(ww);
    float dy = y * float(designH_) / float(wh);
    return {dx, float(designH_) - dy};
}

bool Display::handleEvent(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT || !window_ || event.window.windowID != SDL_GetWindowID(window_))
        return false;
    if (event.window.event != SDL_WINDOWEVENT_SIZE_CHANGED && event.window.event != SDL_WINDOWEVENT_RESIZED)
        return false;
    int w = outputW_, h = outputH_;
    refreshScale();
    return w != outputW_ || h != outputH_;
}

void Display::present() {
    SDL_RenderPresent(renderer_);
    if (glFinish_) glFinish_();
}

}  // namespace engine
