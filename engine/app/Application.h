#pragma once
// The game's application delegate: the engine calls these hooks. One instance
// lives for the life of the process; the program creates it and hands it over.

#include <memory>
#include <string>

namespace engine {

// Attributes of the drawing surface the game asks for (8-bit RGBA, depth, stencil, no MSAA by default).
struct SurfaceAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisamples = 0;
};

class Application {
public:
    virtual ~Application();

    // Called before the drawing surface exists; the game fills `attrs`.
    virtual void initSurfaceAttrs(SurfaceAttrs& attrs) {}
    // Called once when the program has started; returns true to run.
    virtual bool applicationDidFinishLaunching() = 0;
    // The window went away (minimised) / came back.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The one instance (null before one is installed).
    static Application* instance();
    // Installs a new instance, destroying the previous one.
    static void install(std::unique_ptr<Application> app);
};

// The drawing surface the director draws to; the program (window or
// offscreen) usually makes one before launch, else the game does.
class DrawingSurface {
public:
    // The current surface, or null.
    static DrawingSurface* current();
    // Makes a new surface with this name the current one.
    static DrawingSurface* create(const std::string& name);
    // Forgets the current surface (tests).
    static void reset();
    const std::string& name() const { return name_; }

private:
    explicit DrawingSurface(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace engine
