// Eye shadow, lipstick and blush: the tool waits at the rest point, the finger
// picks it up and rubs it over its face area; each move over the area brings
// the colour in a little more, and the last one finishes the make-up.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Shown.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr double kToRestSec = 0.5;      // a new tool comes to the rest point
constexpr double kBackToRestSec = 0.25;  // a tool put down goes back
// The bride's happy loop runs once round before she breathes calmly again.
constexpr double kHappySec = 3.083;
constexpr const char* kRubbingSound = "sounds/makeUp/rubbing-sound.mp3";
}  // namespace

void GamePlaySceneMakeUp::setUpTools() {
    tools_[0] = {EyeShadow, eyeMakeUp_, hands_[0], root_->find("rect"), faces_[EyeShadow], "makeUp/item_0/brush/",
                 &eyeArmed_, &eyeDragging_, {}};
    tools_[1] = {Lipstick, lipStick_, hands_[1], root_->find("rect3"), faces_[Lipstick], "makeUp/item_2/lipstick/",
                 &lipArmed_, &lipDragging_, {}};
    tools_[2] = {Blush, blushTool_, hands_[2], root_->find("rect4"), faces_[Blush], "makeUp/item_3/brush/",
                 &blushArmed_, &blushDragging_, {}};
}

GamePlaySceneMakeUp::Tool* GamePlaySceneMakeUp::toolFor(int category) {
    for (Tool& t : tools_)
        if (t.category == category) return &t;
    return nullptr;
}

const GamePlaySceneMakeUp::Tool* GamePlaySceneMakeUp::toolFor(int category) const {
    return const_cast<GamePlaySceneMakeUp*>(this)->toolFor(category);
}

Sprite* GamePlaySceneMakeUp::toolOf(int category) const {
    const Tool* t = toolFor(category);
    return t ? t->tool : nullptr;
}

Node* GamePlaySceneMakeUp::hintHandOf(int category) const {
    const Tool* t = toolFor(category);
    return t ? t->hand : nullptr;
}

Node* GamePlaySceneMakeUp::areaOf(int category) const {
    const Tool* t = toolFor(category);
    return t ? t->area : nullptr;
}

void GamePlaySceneMakeUp::prepareTool(Tool& tool, int number) {
    tool.tool->setTexture(tool.pictureFolder + std::to_string(number + 1) + ".png");
    for (Tool& other : tools_)
        if (&other != &tool) other.tool->setVisible(false);
    tool.tool->setVisible(true);
    tool.tool->runAction(moveTo(kToRestSec, kToolRest));
    tool.face->setOpacity(0);
    pulse(tool);
}

void GamePlaySceneMakeUp::pulse(Tool& tool) {
    if (tool.pulse) tool.pulse->cancel();
    tool.pulse = engine::RefPtr<Action>(music_.scaleUpDown(tool.tool, 0.3, 1.1f, 1.0f));
}

void GamePlaySceneMakeUp::pickUpTools(Vec2 point) {
    // On purpose the tool's own box decides, shown or not, chosen or not: a
    // category button arms its tool and sends it to the rest point before any
    // item is chosen. (A dialog over it still takes its touches.)
    for (Tool& t : tools_) {
        if (!*t.armed || !touchHitsShownOrNot(t.tool, point)) continue;
        music_.playEffect("sounds/selection.mp3");
        *t.dragging = true;
        t.hand->setVisible(true);
    }
}

void GamePlaySceneMakeUp::rubTools(Vec2 point) {
    for (Tool& t : tools_) {
        if (!*t.dragging) continue;
        t.tool->setPosition(point);
        if (!t.tool->boundingBox().intersectsRect(t.area->boundingBox())) continue;
        t.hand->setVisible(false);
        if (!rubbingSoundOn_) {
            rubbingSoundOn_ = true;
            music_.playEffect(kRubbingSound, true);
        }
        if (t.face->opacity() >= kRubsToFinish)
            finishTool(t);
        else
            t.face->setOpacity(static_cast<uint8_t>(t.face->opacity() + 1));
    }
}

void GamePlaySceneMakeUp::finishTool(Tool& tool) {
    music_.stopAllEffect();
    rubbingSoundOn_ = false;
    music_.playEffect("sounds/completion.mp3");
    randomExpression();
    sparkle();
    *tool.armed = false;
    *tool.dragging = false;
    switch (tool.category) {
        case Lipstick: {
            // The rubbed-in colour now lives in the lips themselves.
            faces_[Lipstick]->setOpacity(0);
            const std::string m = std::to_string(lastLipIndex_ + 1) + ".png";
            lips0_->setTexture("makeUp/item_2/" + m);
            lips_->setTexture("makeUp/item_2/closeLips/" + m);
            break;
        }
        default: tool.face->setOpacity(255); break;
    }
    Sprite* toolSprite = tool.tool;
    toolSprite->runAction(moveTo(kBackToRestSec, kToolRest));
    girlTimeline_->play("ani", true);
    runAction(seq(wait(kBackToRestSec), call([toolSprite] { toolSprite->setVisible(false); }),  //
                  wait(kHappySec), call([this] { girlBreathing(); })));
}

void GamePlaySceneMakeUp::releaseTools() {
    for (Tool& t : tools_) {
        if (!*t.dragging) continue;
        rubbingSoundOn_ = false;
        music_.stopAllEffect();
        *t.dragging = false;
        t.hand->setVisible(false);
        t.tool->runAction(moveTo(kBackToRestSec, kToolRest));
        // Half-rubbed colour stays; the tool stays armed and asks to be taken again.
        const bool eye = t.category == EyeShadow;
        runAction(seq(wait(kBackToRestSec), call([this, &t, eye] {
                          pulse(t);
                          if (eye) girlBreathing();
                      })));
    }
}
