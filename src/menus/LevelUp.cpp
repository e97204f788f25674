/*
 * Builds the level-complete popup, plays its opening and turns touches into scene changes.
 * initWith loads the layout and looks up the nodes the other methods use, so it has to succeed
 * before showLevel or returncapture is called. showLevel runs a timed chain whose last step sets
 * ready_, and until then onTouchBegan turns touches away. A hit on a button drops the event
 * listeners and then runs the next scene.
 */
#include "menus/LevelUp.h"

#include "common/SceneSetup.h"
#include "common/Screens.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Menu.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Shown.h"

using namespace engine;
using namespace engine::actions;

namespace {
EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
}

RefPtr<LevelUp> LevelUp::createLevelUp(Menu* menu, Node* layer, int level) {
    auto popup = makeRef<LevelUp>();
    // A popup whose set-up fails is given up here and the caller gets a null pointer.
    return popup->initWith(menu, layer, level) ? popup : RefPtr<LevelUp>();
}

bool LevelUp::initWith(Menu* menu, Node* layer, int level) {
    if (!Layer::init()) return false;
    caller_ = layer;
    level_ = level;

    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, this);

    ready_ = false;
    auto root = LayoutLoader::load("levelUpMenu.csb");
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setScale(1);
    root_ = root.get();
    // The local pointer ends with this method, so from here on the popup's child list is what
    // keeps the layout alive for root_ and the nodes found in it.
    addChild(root, 15);
    root_->setGlobalZOrder(10);

    timeline_ = runTimeline("levelUpMenu.csb", root_);

    home_ = root_->find("home");
    replay_ = root_->find("replay");
    next_ = root_->find("next");
    text_ = root_->find("popup/Text");
    hearts_[0] = root_->find<ParticleSystem>("heart0");
    hearts_[1] = root_->find<ParticleSystem>("heart1");
    star_ = root_->find<ParticleSystem>("star");
    // Stopped now so that showLevel decides, with restart(), when each one appears.
    for (ParticleSystem* p : {hearts_[0], hearts_[1], star_}) p->stop();
    // Laid over the level, its panel and its buttons take the touches on them
    // (the rest of the screen still reaches the level).
    for (Node* panel : {root_->find("popup"), home_, replay_, next_}) addTouchCover(panel, this);
    return true;
}

LevelUp::~LevelUp() { removeTouchCovers(this); }

// Counted from the call, the first heart comes at 0.33 s, the second at 0.48 s, and the star, the
// cheer and the buttons' readiness at 1.48 s.
void LevelUp::showLevel() {
    runAction(seq(call([this] {
                      music_.playEffect("sounds/when-sparkles-drop.mp3");
                      timeline_->play("ToyRewardGiven", false);
                  }),
                  wait(0.33), call([this] { hearts_[0]->restart(); }),  //
                  wait(0.15), call([this] { hearts_[1]->restart(); }),  //
                  wait(1.0), call([this] {
                      star_->restart();
                      music_.playEffect("sounds/congratulation.mp3");
                      timeline_->play("TextAni", true);
                      ready_ = true;
                  })));
}

void LevelUp::returncapture() {
    text_->setVisible(false);
    root_->find("popup/Text1")->setVisible(true);
    next_->setVisible(false);
    // Two buttons are left: they close up around the middle the three shared
    // (without a real next there is no middle to find: they stay put).
    if (!next_->isInert()) {
        // Half the gap from replay to next: with buttons at 300, 480 and 660 the shift is 90,
        // leaving home at 390 and replay at 570, still centred on 480. A second call would shift
        // them again.
        const float shift = (next_->position().x - replay_->position().x) / 2;
        home_->setPositionX(home_->position().x + shift);
        replay_->setPositionX(replay_->position().x + shift);
    }
}

void LevelUp::runSceneNumber(int level) {
    if (auto scene = screens::level(level))
        music_.runScene(scene);
    else
        log("no scene for level %d", level);
}

// Once ready, a touch plays the selection sound even when it misses the buttons. The result is
// false on each path, so holding touches back from the level is left to the covers laid in
// initWith.
bool LevelUp::onTouchBegan(const Touch& touch) {
    if (!ready_) return false;
    Vec2 point = root_->convertToNodeSpace(touch.location());
    music_.playEffect("sounds/selection.mp3");
    if (touchHits(home_, point)) {
        // The listeners go before the scene change starts, so a second tap cannot start another
        // one.
        dispatcher().removeAllEventListeners();
        music_.runScene(screens::mainMenu());
    } else if (touchHits(replay_, point)) {
        dispatcher().removeAllEventListeners();
        runSceneNumber(level_);
    } else if (touchHits(next_, point)) {
        dispatcher().removeAllEventListeners();
        runSceneNumber(level_ + 1);
    }
    return false;
}
