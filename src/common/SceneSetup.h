#pragma once
// The set-up every screen's init repeats: its input listeners, its timelines,
// the drawing order of what covers a screen and, in the two physics levels,
// the frame of the physics world.

#include <functional>
#include <utility>

namespace engine {
class Node;
class Timeline;
class Touch;
}  // namespace engine

// Where one touch listener sends the four phases; an empty `cancelled` sends them to `ended`.
struct TouchHandlers {
    std::function<bool(const engine::Touch&)> began;
    std::function<void(const engine::Touch&)> moved;
    std::function<void(const engine::Touch&)> ended;
    std::function<void(const engine::Touch&)> cancelled;
};

// Turns on the accelerometer, heard by a listener that ignores it, and adds one swallowing touch listener.
void listenToTouches(engine::Node* layer, TouchHandlers handlers);
// The same, bound to the screen's own handlers; cancels go to `ended` unless `cancelled` is given.
template <class Screen>
void listenToTouches(Screen* screen, bool (Screen::*began)(const engine::Touch&),
                     void (Screen::*moved)(const engine::Touch&), void (Screen::*ended)(const engine::Touch&),
                     void (Screen::*cancelled)(const engine::Touch&) = nullptr) {
    TouchHandlers handlers{
        [screen, began](const engine::Touch& t) { return (screen->*began)(t); },
        [screen, moved](const engine::Touch& t) { (screen->*moved)(t); },
        [screen, ended](const engine::Touch& t) { (screen->*ended)(t); },
        {},
    };
    if (cancelled)
        handlers.cancelled = [screen, cancelled](const engine::Touch& t) { (screen->*cancelled)(t); };
    listenToTouches(screen, std::move(handlers));
}
// Loads a layout file's timeline and runs it on `node`; the node owns it.
engine::Timeline* runTimeline(const char* file, engine::Node* node);
// runTimeline, then rests the timeline on its first frame.
engine::Timeline* restingTimeline(const char* file, engine::Node* node);
// Draws `node` and everything under it at global z-order `globalZ`. A node's
// global z-order is its own: a dialog's or a popup's children would otherwise
// be drawn at 0, among the screen's things, and a level's node added higher
// on the layer would be drawn over them.
void drawTreeAt(engine::Node* node, float globalZ);
// Adds a child "screenEdge" holding an edge box round the visible screen, the frame of the physics world.
void addScreenEdge(engine::Node* layer);
// Adds a contact listener that refuses every contact (nothing collides in the game).
void refuseContacts(engine::Node* layer);
