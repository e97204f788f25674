/*
 * A waiting scene that polls a level's package from its update and replaces itself with the level
 * once that is ready.
 */
#include "common/LevelComing.h"

#include "common/Screens.h"
#include "engine/director/Director.h"
#include "engine/files/Packages.h"
#include "engine/scene/Scene.h"

namespace screens {
namespace {

constexpr double kFadeSec = 0.5;  // as every change of screen

class LevelComing : public engine::Scene {
public:
    explicit LevelComing(int number) : number_(number) {}

    void onEnter() override {
        Scene::onEnter();
        scheduleUpdate();
    }

    void update(double) override {
        if (asked_ || !engine::packages::ready(engine::packages::levelPackage(number_))) return;
        asked_ = true;
        // level() looks the number up again and gives null for one without a card; asked_ is
        // already set by then, so this screen stays and does not ask again.
        if (auto scene = level(number_)) engine::Director::instance().replaceScene(scene, kFadeSec);
    }

private:
    int number_;
    bool asked_ = false;
};

}  // namespace

engine::RefPtr<engine::Scene> levelComing(int number) { return engine::createNode<LevelComing>(number); }

}  // namespace screens
