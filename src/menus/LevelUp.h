#pragma once
// The level-complete popup a level lays over itself: hearts, stars, a cheer,
// and home, replay (the same level) and next (the level after). Also the
// game's table of level numbers (runSceneNumber).

#include "common/Music.h"
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class ParticleSystem;
class Timeline;
class Touch;
}  // namespace engine

class LevelUp : public engine::Layer {
public:
    // A popup for `layer` after level `level`; `menu` (may be null) is disabled and hidden.
    static engine::RefPtr<LevelUp> createLevelUp(engine::Menu* menu, engine::Node* layer, int level);
    static engine::RefPtr<LevelUp> create(engine::Menu* menu, engine::Node* layer, int level) {
        return createLevelUp(menu, layer, level);
    }

    // Starts the presentation; the buttons answer once it has finished.
    void showLevel();
    // The last level's variant: the other message, and no next button.
    void returncapture();
    // Switches to the scene of a level number (1..5; anything else does nothing).
    void runSceneNumber(int level);

    bool isReady() const { return ready_; }
    int levelNumber() const { return level_; }

    bool initWith(engine::Menu* menu, engine::Node* layer, int level);
    ~LevelUp() override;

private:
    bool onTouchBegan(const engine::Touch& touch);

    Music music_{this};
    int level_ = 0;
    engine::Node* caller_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Timeline* timeline_ = nullptr;
    engine::Node* home_ = nullptr;
    engine::Node* replay_ = nullptr;
    engine::Node* next_ = nullptr;
    engine::Node* text_ = nullptr;
    engine::ParticleSystem* hearts_[2] = {};
    engine::ParticleSystem* star_ = nullptr;
    bool ready_ = false;
};
