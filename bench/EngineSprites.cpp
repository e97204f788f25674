/*
 * Builds a scene in which each sprite runs three endless actions side by side: move, spin and
 * pulse.
 */
#include "bench/EngineSprites.h"

#include <cmath>

#include "engine/actions/Dsl.h"
#include "engine/scene/Sprite.h"

namespace bench {

using namespace engine::actions;

engine::RefPtr<engine::Scene> makeEngineScene(const std::vector<SpriteMotion>& motions,
                                              const std::vector<std::string>& pictures) {
    auto scene = engine::Scene::create();
    for (const SpriteMotion& m : motions) {
        auto sprite = engine::Sprite::create(pictures[m.texture]);
        sprite->setPosition(m.x, m.y);
        // The pulse first shrinks to scaleLow, so the sprite must start at scaleHigh.
        sprite->setScale(m.scaleHigh);
        engine::Vec2 leg(m.dx, m.dy);
        // The way back cancels the way out, so repeats do not drift.
        sprite->runAction(forever(seq(moveBy(m.legSec, leg), moveBy(m.legSec, -leg))));
        // The duration must be positive, so the sign of spinSec goes into the angle: -4 means -360
        // degrees in 4 seconds.
        sprite->runAction(forever(rotateBy(std::fabs(m.spinSec), m.spinSec > 0 ? 360.0f : -360.0f)));
        sprite->runAction(forever(seq(scaleTo(m.pulseSec, m.scaleLow), scaleTo(m.pulseSec, m.scaleHigh))));
        scene->addChild(sprite);
    }
    return scene;
}

}  // namespace bench
