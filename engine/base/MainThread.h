#pragma once
// A queue other threads post closures to (HTTP replies, downloads, capture
// results); the director drains it at the start of every frame, so game code
// only ever runs on the main thread.

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Queues `task` to run on the main thread at the next frame. Thread-safe.
    static void post(std::function<void()> task);
    // Runs every task queued so far (tasks they post wait for the next drain); returns how many ran.
    static std::size_t drain();
    // Number of tasks waiting.
    static std::size_t pending();
    // Drops every waiting task without running it (tests).
    static void clear();
};

}  // namespace engine
