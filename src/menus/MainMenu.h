#pragma once
// The first screen and the one home buttons return to: title, bride and
// groom, flying birds, the play and more-fun buttons, music, the sound button
// and the quit dialog. Play starts level 1.

#include "common/Music.h"
#include "engine/scene/Layer.h"

namespace engine {
class ParticleSystem;
class Scene;
class Timeline;
class Touch;
}  // namespace engine

class MainMenu : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<MainMenu> create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool titleReady() const { return titleReady_; }

private:
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void startIntro();

    Music music_{this};
    engine::Node* root_ = nullptr;
    engine::Timeline* rootTimeline_ = nullptr;
    engine::Node* playButton_ = nullptr;
    engine::Timeline* playTimeline_ = nullptr;
    engine::Node* moreFun_ = nullptr;
    engine::Timeline* moreFunTimeline_ = nullptr;
    engine::Node* characters_[2] = {};
    engine::Timeline* characterActions_[2] = {};
    engine::Node* title_ = nullptr;
    engine::Timeline* titleTimeline_ = nullptr;
    engine::RefPtr<engine::ParticleSystem> heart_;
    engine::RefPtr<engine::ParticleSystem> fingerTrail_;
    bool titleReady_ = false;
};
