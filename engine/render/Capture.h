#pragma once
// Screen capture: the next rendered frame written to a PNG, always at the design
// size whatever the window's size. The PNG is written on a worker thread so the
// game does not stall; the callback runs on the main thread after the frame.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {

using CaptureCallback = std::function<void(bool ok, const std::string& path)>;

// Writes the next rendered frame to `filename` (a bare name goes into the writable directory), then calls back.
void captureScreen(CaptureCallback callback, const std::string& filename);
// Writes the next rendered frame to `path` with no callback (the runner's periodic shots); failures are logged.
void saveFrame(const std::string& path);
// True while a capture or shot waits for a frame to be rendered (the headless runner then renders one).
bool capturePending();
// True while PNGs are being written or their callbacks not yet run.
bool capturesInFlight();
// Runs the callbacks of finished captures, in request order; with `wait`, waits for every one in flight.
void deliverCaptures(bool wait);
// Full path a capture of `filename` is written to.
std::string capturePathFor(const std::string& filename);
// Writes an RGBA surface to a PNG file (opaque); false with one log line on failure.
bool writePng(SDL_Surface* frame, const std::string& path);

// For the renderer: hands over the frame just drawn (design size, RGBA32), or null when the read-back failed.
void fulfilCaptures(std::shared_ptr<SDL_Surface> frame);
// Drops every pending and in-flight capture without calling back (tests, shutdown).
void resetCaptures();

}  // namespace engine
