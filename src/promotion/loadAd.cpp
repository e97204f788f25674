/*
 * Lays a hidden loading overlay over a layer, asks the host for ad 2 and restores the menu
 * afterwards. Two action chains run side by side: the layer's sends the show request, while the
 * bar's clears isOnLoading, removes the overlay, enables the menu and finally raises
 * bigBannerload.
 */
#include "promotion/loadAd.h"

#include "common/SettingsKeys.h"
#include "engine/actions/Dsl.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Menu.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "promotion/Root.h"

using namespace engine;
using namespace engine::actions;

namespace {
SettingsStore& settings() { return SettingsStore::instance(); }
}

void loadAd::loadInterAd(Node* layer, Menu* menu) {
    layer_ = layer;
    menu_ = menu;
    showImage();
}

void loadAd::showImage() {
    // Without a layer nothing happens, not even the load request; a null menu is merely skipped.
    if (!layer_) return;
    auto background = Sprite::create("promotion/Adloading/bg.png");
    background->setPosition(0, 0);
    background->setAnchorPoint({0, 0});
    // A plain pointer: the layer holds the overlay, until the bar's chain removes it.
    background_ = background.get();
    layer_->addChild(background, 11);
    background_->setVisible(false);  // stays hidden: the host shows the real ad

    settings().setBool(keys::bigBannerload, false);
    if (menu_) menu_->setEnabled(false);
    Root::getInstance()->loadAds(2);

    Size visible = Director::instance().visibleSize();
    // With a visible size of 960 by 640 this gives x = 480 and y = 320 - 217.6 = 102.4.
    barPosition_ = Vec2(0.5f * visible.width, 0.5f * visible.height + visible.height * (-34.0f / 100.0f));

    settings().setBool(keys::isOnLoading, true);
    layer_->setScaleY(1.0f);

    auto strip = Sprite::create("promotion/Adloading/strip.png");
    strip->setPosition(barPosition_);
    strip_ = strip.get();
    background_->addChild(strip, 3);

    auto bar = ProgressBar::create(Sprite::create("promotion/Adloading/bar.png"));
    bar->setType(ProgressBar::Type::Bar);
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint({0, 0.5f});
    bar->setPosition(barPosition_);
    bar->setPercentage(0);
    bar_ = bar.get();
    background_->addChild(bar, 5);

    int useCase = settings().getInt(keys::useCase, 2);
    settings().setInt(keys::load, 0);
    int loadSec = settings().getInt(keys::load, 5);

    if (useCase != 1 && useCase != 2) return;
    // The chain captures these copies instead of `this`, so it does not reach back into the loadAd
    // object.
    Sprite* background_ptr = background_;
    Menu* menu = menu_;
    bar_->runAction(seq(wait(0.0001), progressTo(loadSec, 100), call([] {
                            settings().setBool(keys::isOnLoading, false);
                            log("i am back form hell");
                        }),
                        wait(0.2), call([background_ptr, menu] {
                            background_ptr->removeFromParent();
                            if (menu) menu->setEnabled(true);
                            settings().setBool(keys::bigBannerload, true);
                        })));
    // Runs on the layer, so removing the overlay cannot cancel it.
    layer_->runAction(seq(wait(0.1), call([] { Root::getInstance()->showAds(2); })));
}
