// What the page and its tests may ask the running game (the browser build
// only): where a node is, to touch it as a finger would, what the
// settings store holds, to see what a launch kept, and the game's own clock.
#include <emscripten.h>

#include <string>

#include "app/input/NodeLocator.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"

extern "C" {

// The design point of "name" or "parent/child" in the running scene (as a script's @name), as "x y";
// "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* wedding_locate(const char* path) {
    static std::string answer;
    answer.clear();
    if (auto p = wedding::locatePoint(engine::Director::instance().runningScene(), path))
        answer = std::to_string(p->x) + " " + std::to_string(p->y);
    return answer.c_str();
}

// The stored value of `key` as text ("true", "12", the string); "" when the store has none.
EMSCRIPTEN_KEEPALIVE const char* wedding_setting(const char* key) {
    static std::string answer;
    const engine::SettingsStore& store = engine::SettingsStore::instance();
    if (store.getBool(key, false) == store.getBool(key, true))
        answer = store.getBool(key, false) ? "true" : "false";
    else if (store.getInt(key, 0) == store.getInt(key, 1))
        answer = std::to_string(store.getInt(key, 0));
    else
        answer = store.getString(key, "");
    return answer.c_str();
}

// Game seconds so far (the frames stepped): the game's timings (the menu's intro, a level's
// start) run on this clock, which a busy machine's page draws slower than the wall clock.
EMSCRIPTEN_KEEPALIVE double wedding_game_time() { return engine::Director::instance().gameTime(); }

}  // extern "C"
