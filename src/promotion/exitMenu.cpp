/*
 * Waits unseen on a screen until the back key opens it, then turns touches into "quit" or "close".
 * initWith sets up touch handling and, unless a setting forbids it, loadDefault builds the visible
 * parts and the key listener; openDialog and closeDialog then alternate. They share open_ with the
 * touch handler, and tell the rest of the game their state through two settings: touchState (the
 * gate) and exitVisible. Closing finishes over time, so each open or close first cancels the
 * timers of the close before it.
 */
#include "promotion/exitMenu.h"

#include "common/SceneSetup.h"
#include "common/SettingsKeys.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Log.h"
#include "engine/base/Touch.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Menu.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Shown.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;
using namespace engine::actions;

namespace {
SettingsStore& settings() { return SettingsStore::instance(); }
constexpr double kSettlingSec = 1.0;
constexpr double kGateReopenSec = 1.5;
constexpr double kNoExitVisibleDelaySec = 0.1;
constexpr int kKeyListenerPriority = 3;
}  // namespace

// Gives an empty pointer when set-up fails, so a caller has to test the result.
RefPtr<exitMenu> exitMenu::createExitMenu(Menu* menu, Node* layer) {
    auto dialog = makeRef<exitMenu>();
    return dialog->initWith(menu, layer) ? dialog : RefPtr<exitMenu>();
}

bool exitMenu::initWith(Menu* menu, Node* layer) {
    log("EM 1");
    if (!Layer::init()) return false;
    log("EM 2");
    menu_ = menu;
    owner_ = layer;
    log("EM 3");

    auto listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](const Touch& t) { return onTouchBegan(t); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    log("EM 4");

    settling_ = true;
    // For the first second touches press no button; the back key doesn't look at settling_ and
    // works at once.
    runAction(seq(wait(kSettlingSec), call([this] { settling_ = false; })));
    log("EM 5");

    // With this flag set nothing is built: overlay_, root_, text_ and timeline_ stay null and
    // there is no key listener. The null tests in onEnter, onExit, onTouchBegan and onKeyReleased
    // exist for this case.
    if (settings().getBool(keys::downloadExitImageComplete, false)) {
        log("EM 14");
        return true;
    }
    loadDefault();
    log("EM 6");
    return true;
}

void exitMenu::loadDefault() {
    log("EM 50");
    settings().setBool(keys::touchState, true);

    keyListener_ = KeyboardListener::create();
    keyListener_->onKeyReleased = [this](KeyCode key) { onKeyReleased(key); };
    Director::instance().eventDispatcher().addEventListenerWithFixedPriority(keyListener_, kKeyListenerPriority);
    log("EM 51");

    auto overlay = LayoutLoader::load("Armatures/black.csb");
    overlay->setPosition(480, 320);
    overlay->setAnchorPoint({0.5f, 0.5f});
    overlay->setGlobalZOrder(2);
    overlay_ = overlay.get();
    addChild(overlay, 0);
    log("EM 52");

    auto root = LayoutLoader::load("exitMenu.csb");
    root->setPosition(480, 320);
    root->setAnchorPoint({0.5f, 0.5f});
    root->setGlobalZOrder(2);
    root_ = root.get();
    addChild(root, 0);

    timeline_ = restingTimeline("exitMenu.csb", root_);
    overlay_->setVisible(false);
    log("EM 53");

    text_ = root_->find("text");
    yes_ = text_->find("yes");
    no_ = text_->find("no");
    log("EM 55");
}

exitMenu::~exitMenu() { removeTouchCovers(this); }

void exitMenu::onEnter() {
    // The overlay's black and the panel's buttons at the dialog's own global z, over the photo popup.
    for (Node* part : {overlay_, root_})
        if (part) drawTreeAt(part, globalZOrder());
    Layer::onEnter();
}

void exitMenu::onExit() {
    if (keyListener_ && keyListener_->isRegistered())
        Director::instance().eventDispatcher().removeEventListener(keyListener_.get());
    Layer::onExit();
}

bool exitMenu::onTouchBegan(const Touch& touch) {
    // While it shows, every touch is the dialog's alone: claimed, so nothing
    // under it sees it (not even the one with which "no" closes it).
    const bool modal = open_;
    // Without a built panel or while settling no button is tested, yet an open dialog still claims
    // the touch.
    if (settling_ || !text_) return modal;
    // Both buttons were found under text_, so the touch is brought into its coordinates before
    // they are tested.
    Vec2 inText = text_->convertToNodeSpace(touch.location());
    if (touchHits(no_, inText)) {
        closeDialog(kNoExitVisibleDelaySec);
    } else if (touchHits(yes_, inText)) {
        // Written before the end, because exitVisible is a stored setting and would otherwise
        // remain true after the quit.
        settings().setBool(keys::exitVisible, false);
        Director::instance().end(0);
    }
    return modal;
}

void exitMenu::onKeyReleased(KeyCode key) {
    if (!isBackKey(key) || !timeline_) return;
    if (open_)
        closeDialog(0);
    else
        openDialog();
}

void exitMenu::openDialog() {
    open_ = true;
    // An earlier close's timer would reopen the gate under the open dialog.
    cancelPendingClose();
    // The whole screen is the dialog's: a thing held under it is let go.
    Director::instance().eventDispatcher().cancelTouches();
    // The cover laid here is taken away by closeDialog, or by the destructor if the dialog goes
    // while open.
    addTouchCover(overlay_, this);
    if (owner_) owner_->setScaleY(1.0f);
    settings().setBool(keys::touchState, false);
    timeline_->play("exitIn", false);
    overlay_->setVisible(true);
    settings().setBool(keys::exitVisible, true);
    if (menu_) menu_->setEnabled(false);
}

void exitMenu::closeDialog(double exitVisibleDelaySec) {
    open_ = false;
    removeTouchCovers(this);
    // Only the latest close reopens the gate, 1.5 s after it.
    cancelPendingClose();
    // The action is kept so that cancelPendingClose can stop it. Close at 0 s, open at 1 s, close
    // at 2 s: the first timer is dropped and the gate opens at 3.5 s, not at 1.5 s.
    gateTimer_ = RefPtr<Action>(
        runAction(seq(wait(kGateReopenSec), call([] { settings().setBool(keys::touchState, true); }))));
    timeline_->play("exitOut", false);
    overlay_->setVisible(false);
    // "no" passes 0.1 s, so exitVisible still reads true just after its touch; the back key passes
    // 0 and clears it at once.
    if (exitVisibleDelaySec > 0)
        exitVisibleTimer_ = RefPtr<Action>(
            runAction(seq(wait(exitVisibleDelaySec), call([] { settings().setBool(keys::exitVisible, false); }))));
    else
        settings().setBool(keys::exitVisible, false);
    if (menu_) menu_->setEnabled(true);
}

void exitMenu::cancelPendingClose() {
    // Both pointers end null, so calling this again, or with nothing pending, does nothing.
    for (RefPtr<Action>* timer : {&gateTimer_, &exitVisibleTimer_}) {
        if (*timer) stopAction(timer->get());
        *timer = nullptr;
    }
}
