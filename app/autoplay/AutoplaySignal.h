#pragma once
// What an autoplay stage waits for before it counts as done: a trace event
// ("anim name=measure1", "scene", "setting key=MakeUpThing0 value=4") or the
// state of a node in the running scene ("shown @next", "hidden @grid",
// "at @tape 197 334"). See README "Autoplay plans".

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Trace.h"

namespace wedding {

struct AutoplaySignal {
    enum class Kind { Event, Shown, Hidden, At };
    Kind kind = Kind::Event;
    std::string ev;                                           // Event: the trace event's "ev"
    std::vector<std::pair<std::string, std::string>> fields;  // Event: fields that must match, as text
    std::string path;                                         // node states: the node's name path
    float x = 0, y = 0, reach = 2;                            // At: the point and how near the centre must be

    // A trace event that fires this signal.
    bool matches(const engine::trace::Event& e) const;
    // A node state that holds in the running scene now.
    bool holds() const;
    bool isEvent() const { return kind == Kind::Event; }
    // As written in a plan ("anim name=measure1", "shown @next").
    std::string text() const;
    // What a node state's node is now ("it is at 412 300", "no such node"), for a failure; "" for events.
    std::string now() const;
};

// Reads a signal from the words of a plan line; on error returns nullopt and says why.
std::optional<AutoplaySignal> parseSignal(const std::vector<std::string>& words, std::string& error);

// Splits a plan line into words; a double-quoted part is one word without its quotes
// (file="sounds/Pencil Sounds.mp3"), and '#' outside quotes starts a comment.
std::vector<std::string> planWords(const std::string& line);

}  // namespace wedding
