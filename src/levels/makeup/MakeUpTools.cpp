// Eye shadow, lipstick and blush: the tool waits at the rest point, the finger
// picks it up and rubs it over its face area; each move over the area brings
// the colour in a little more, and the last one finishes the make-up.
#include "engine/actions/Dsl.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/makeup/MakeUpTimings.h"

using namespace engine;
using namespace engine::actions;

using namespace makeup::timing;

namespace {
constexpr const char* kRubbingSound = "sounds/makeUp/rubbing-sound.mp3";
}  // namespace

void GamePlaySceneMakeUp::setUpTools() {
    struct Row {
        Category category;
        Sprite* tool;
        Node* hand;
        const char* area;
        const char* pictureFolder;
    };
    const Row rows[3] = {
        {EyeShadow, eyeMakeUp_, hands_[0], "rect", "makeUp/item_0/brush/"},
        {Lipstick, lipStick_, hands_[1], "rect3", "makeUp/item_2/lipstick/"},
        {Blush, blushTool_, hands_[2], "rect4", "makeUp/item_3/brush/"},
    };
    for (int k = 0; k < 3; ++k) {
        const Row& row = rows[k];
        // Only a tool the child sees answers: it is shown, and armed, while an item of its kind waits.
        DragTask task({.node = row.tool,
                       .target = root_->find(row.area),
                       .home = kToolRest,
                       .picked =
                           [this, k] {
                               music_.playEffect("sounds/selection.mp3");
                               tools_[k].hand->setVisible(true);
                           },
                       // A rub: the colour comes in while it moves over the area.
                       .rubbed = [this, k] { rub(tools_[k]); },
                       .sentBack = [this, k] { returnTool(tools_[k]); }});
        tools_[k] = {row.category, std::move(task), row.tool, row.hand, faces_[row.category], row.pictureFolder, {}};
    }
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
    return t ? t->task.target() : nullptr;
}

void GamePlaySceneMakeUp::prepareTool(Tool& tool, int number) {
    tool.tool->setTexture(tool.pictureFolder + std::to_string(number + 1) + ".png");
    tool.waiting = true;
    for (Tool& other : tools_) showTool(other, &other == &tool);
    tool.tool->runAction(moveTo(kToRestSec, kToolRest));
    tool.face->setOpacity(0);
    pulse(tool);
}

void GamePlaySceneMakeUp::showTool(Tool& tool, bool shown) {
    tool.tool->setVisible(shown);
    tool.task.arm(shown);
}

void GamePlaySceneMakeUp::pulse(Tool& tool) {
    if (tool.pulse) tool.pulse->cancel();
    tool.pulse = engine::RefPtr<Action>(music_.scaleUpDown(tool.tool, 0.3, 1.1f, 1.0f));
}

void GamePlaySceneMakeUp::rub(Tool& tool) {
    tool.hand->setVisible(false);
    if (!rubbingSoundOn_) {
        rubbingSoundOn_ = true;
        music_.playEffect(kRubbingSound, true);
    }
    if (tool.face->opacity() >= kRubsToFinish)
        finishTool(tool);
    else
        tool.face->setOpacity(static_cast<uint8_t>(tool.face->opacity() + 1));
}

void GamePlaySceneMakeUp::finishTool(Tool& tool) {
    music_.stopAllEffect();
    rubbingSoundOn_ = false;
    music_.playEffect("sounds/completion.mp3");
    playVoice();
    sparkle();
    tool.task.finish();
    tool.waiting = false;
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
    tool.tool->runAction(moveTo(kBackToRestSec, kToolRest));
    girlTimeline_->play("ani", true);
    // (Unless another item of its kind has been chosen meanwhile: then the tool stays for it.)
    runAction(seq(wait(kBackToRestSec), call([this, &tool] {
                      if (!tool.waiting) showTool(tool, false);
                  }),
                  wait(kHappySec), call([this] { girlBreathing(); })));
}

void GamePlaySceneMakeUp::returnTool(Tool& tool) {
    rubbingSoundOn_ = false;
    music_.stopAllEffect();
    tool.hand->setVisible(false);
    // Half-rubbed colour stays; the tool stays armed and asks to be taken again.
    const bool eye = tool.category == EyeShadow;
    sendBack(tool.tool, kToolRest, kBackToRestSec, kBackToRestSec, call([this, &tool, eye] {
                 pulse(tool);
                 if (eye) girlBreathing();
             }));
}
