// A chosen item leaves the picker: earrings and lenses fly onto the face and
// sparkle; eye shadow, lipstick and blush go onto the face unseen, to be
// rubbed in with their tool.
#include "engine/actions/Dsl.h"
#include "engine/scene/Sprite.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/makeup/MakeUpTimings.h"

using namespace engine;
using namespace engine::actions;

using namespace makeup::timing;

namespace {
constexpr float kFlightStartScale = 0.3f;
constexpr float kFlightEndScale = 0.6f;
constexpr int kFlightZ = 5;

Vec2 worldPosition(const Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}
}  // namespace

void GamePlaySceneMakeUp::updateTexture(int category, const std::string& path, Sprite* item, Sprite* face) {
    const Vec2 from = worldPosition(item);
    const Vec2 to = worldPosition(face);
    music_.playEffect("star-particles-2.mp3");
    auto flying = Sprite::create(path);
    flying->setPosition(from);
    flying->setScale(kFlightStartScale);
    Sprite* flyer = flying.get();
    addChild(flying, kFlightZ);
    music_.disableSceneTouch();

    auto land = call([this, category, face, path] { putOnFace(category, face, path); });
    if (category == Earrings || category == Lenses) {
        auto reveal = call([this, category, face] {
            playVoice();
            sparkle();
            face->setOpacity(255);
            if (category == Earrings) secondEarring_->setOpacity(255);
        });
        flyer->runAction(seq(ease(Ease::CubicInOut, spawn(moveTo(kFlightSec, to), scaleTo(kFlightSec, kFlightEndScale))),
                             reveal, land, removeSelf()));
    } else {
        flyer->runAction(seq(land, removeSelf()));
    }
}

void GamePlaySceneMakeUp::putOnFace(int category, Sprite* face, const std::string& path) {
    face->setVisible(true);
    face->setTexture(path);
    // Both ears wear the chosen pair.
    if (category == Earrings) {
        secondEarring_->setVisible(true);
        secondEarring_->setTexture(path);
    }
    runAction(seq(wait(kGateAfterLandingSec), call([this] { music_.enableSceneTouch(); })));
}
