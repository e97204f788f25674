// The picker column: category buttons, the two arrows and the pick.
#include "engine/actions/Dsl.h"
#include "engine/scene/Sprite.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"

using namespace engine;
using namespace engine::actions;

namespace {
constexpr const char* kClick = "sounds/selection.mp3";
}  // namespace

bool GamePlaySceneMakeUp::touchCategoryButtons(Vec2 worldPoint) {
    int category = picker_.categoryAt(worldPoint);
    if (category < 0) return false;
    selectCategory(category);
    return true;
}

void GamePlaySceneMakeUp::selectCategory(int category) {
    music_.playEffect(kClick);
    for (Node* tool : {static_cast<Node*>(eyeMakeUp_), static_cast<Node*>(blushTool_), static_cast<Node*>(lipStick_)})
        tool->runAction(moveTo(0.25, kToolRest));
    // The button's own tool shows at the rest point, if an item of its kind waits
    // to be rubbed in, and the others go: earrings and lenses need none.
    for (Tool& t : tools_) showTool(t, t.category == category && t.waiting);
    picker_.openCategory(category);
}

bool GamePlaySceneMakeUp::touchArrows(Vec2 worldPoint) {
    if (picker_.forwardHit(worldPoint)) {
        music_.playEffect(kClick);
        picker_.pageForward();
        return true;
    }
    if (picker_.backHit(worldPoint)) {
        music_.playEffect(kClick);
        picker_.pageBack();
        return true;
    }
    return false;
}

void GamePlaySceneMakeUp::touchItems(Vec2 worldPoint) {
    // After a photo the column is closed while its page may still be shown.
    if (!grid_->isVisible()) return;
    int number = picker_.itemAt(worldPoint);
    if (number < 0) return;
    applyItem(picker_.currentCategory, number);
    picker_.gridFunOut();
}

void GamePlaySceneMakeUp::applyItem(int category, int number) {
    if (Tool* tool = toolFor(category)) prepareTool(*tool, number);
    playVoice();
    const int slots = picker_.slotsPerPage();
    updateTexture(category, picker_.fullPicture(category, number),
                  picker_.item(category, number / slots, number % slots), faces_[category]);
    // The lips finish in the lipstick chosen last; a blush keeps its own choice (its face sprite holds it).
    if (category == Lipstick) lastLipIndex_ = number;
}
