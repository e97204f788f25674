#pragma once
// The headless harness for game tests: a clean engine on virtual time with
// the committed assets, an in-memory settings store, recording audio and
// host, the event trace in memory and strict assets. Step frames, touch at
// design points or at nodes, and read back what happened.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Trace.h"
#include "engine/scene/Scene.h"
#include "engine/base/Types.h"

namespace engine {
class Display;
class Node;
class Renderer;
class Scene;
}  // namespace engine

namespace harness {

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void SetUp() override;
    void TearDown() override;

    // Runs the game's launch (the main menu becomes the first scene).
    void launch();
    // Runs a scene as the first scene.
    void runScene(engine::RefPtr<engine::Scene> scene);

    // Draws the running scene once on a software display: a photo asked for is
    // taken then, and its callback runs.
    void renderFrame();

    // Advances whole frames until `sec` more game seconds have passed.
    void step(double sec);
    void stepFrames(int frames);
    double now() const;

    // Touch input at design points or at the centre of a node (by name path).
    void down(engine::Vec2 p);
    void move(engine::Vec2 p);
    void up(engine::Vec2 p);
    void tap(engine::Vec2 p);
    void tap(const std::string& nodePath);
    // Down, `steps` moves one frame apart, up.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 30);
    // Picks up what is under `from`, moves it onto `to` in one move and lets go.
    void dropOn(engine::Vec2 from, engine::Vec2 to);
    void backKey();

    // The running scene and its screen name.
    engine::Scene* scene() const;
    std::string screen() const;
    // A node of the running scene by name path (null if none).
    engine::Node* node(const std::string& path) const;
    engine::Vec2 centreOf(const std::string& path) const;

    // Trace events since the start (or the last clearEvents), optionally of one kind.
    std::vector<engine::trace::Event> events(const std::string& ev = "") const;
    // Events of a kind whose field `key` equals `value`.
    std::vector<engine::trace::Event> events(const std::string& ev, const std::string& key,
                                             const std::string& value) const;
    void clearEvents();
    // Compact "ev:detail" lines of the kinds asked for, in order (for order checks).
    std::vector<std::string> timeline(const std::vector<std::string>& kinds) const;

    // The effects the recording audio backend has sounding now (neither stopped
    // nor paused), by full path; the looping ones only when `loopsOnly`.
    std::vector<std::string> effectsSounding(bool loopsOnly = false) const;

    // Settings store shortcuts.
    bool setting(const std::string& key, bool fallback) const;
    int settingInt(const std::string& key, int fallback) const;

    // Strict asset misses seen (the fixture fails the test on any at tear-down).
    bool allowMisses = false;
    // The writable directory of this test (fresh each test).
    std::string dataDir;

private:
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace harness
