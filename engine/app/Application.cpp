/*
 * Keeps two process-wide slots, built on first use, that own the installed application and the
 * current drawing surface; replacing or resetting a slot destroys its object, so pointers handed
 * out earlier end with it.
 */
#include "engine/app/Application.h"

namespace engine {

namespace {
std::unique_ptr<Application>& appSlot() {
    static std::unique_ptr<Application> app;
    return app;
}
std::unique_ptr<DrawingSurface>& surfaceSlot() {
    static std::unique_ptr<DrawingSurface> surface;
    return surface;
}
}  // namespace

Application::~Application() = default;

Application* Application::instance() { return appSlot().get(); }

void Application::install(std::unique_ptr<Application> app) { appSlot() = std::move(app); }

DrawingSurface* DrawingSurface::current() { return surfaceSlot().get(); }

DrawingSurface* DrawingSurface::create(const std::string& name) {
    // Plain new, because make_unique cannot reach the private constructor.
    surfaceSlot().reset(new DrawingSurface(name));
    return surfaceSlot().get();
}

void DrawingSurface::reset() { surfaceSlot().reset(); }

}  // namespace engine
