#pragma once
// The parents' corner, behind the gate on the main menu: every level of the
// table of screens as its picture, numbered (a touch starts one, as the
// level-complete popup's buttons do; the furthest the story got is marked),
// the three sound choices, help for the youngest on or off, and the photo
// album. Home or the back key return to the main menu.

#include <array>
#include <vector>

#include "common/Music.h"
#include "engine/base/Types.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "parents/SoundChoice.h"

namespace engine {
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class AlbumStrip;

class ParentsCorner : public engine::Layer {
public:
    // The package of its pictures in the browser build (web/packages.txt): fetched right
    // behind the main menu's first frame, so the gate (its own pictures in the first
    // package) takes longer than they do but on the slowest line.
    static constexpr const char* kPackage = "parents";

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<ParentsCorner> create();

    bool init() override;
    void onExit() override;

    AlbumStrip* album() const { return album_; }

private:
    void addLevels();
    bool onTouchBegan(const engine::Touch& touch);
    // To the main menu (`next`) or a level (`level`, when `next` is null).
    void leaveFor(engine::RefPtr<engine::Scene> (*next)(), int level = 0);
    void choose(parents::Sound sound);
    void showChoices();

    Music music_{this};
    engine::Node* home_ = nullptr;
    struct LevelButton {
        int number;
        engine::Node* picture;
    };
    std::vector<LevelButton> levels_;
    std::array<engine::Node*, 3> sounds_{};
    engine::Node* chosen_ = nullptr;
    engine::Sprite* help_ = nullptr;
    AlbumStrip* album_ = nullptr;
    engine::RefPtr<engine::KeyboardListener> keys_;
    bool leaving_ = false;
};
