/*
 * Gives the wanted scene at once when its package is ready, else a waiting scene that polls the
 * package from its own update. Both paths go through the same make(), so the wanted scene is built
 * only once its package is ready.
 */
#include "common/FilesComing.h"

#include "engine/director/Director.h"
#include "engine/files/Packages.h"
#include "engine/scene/Scene.h"

namespace screens {
namespace {

constexpr double kFadeSec = 0.5;  // as every change of screen

class FilesComing : public engine::Scene {
public:
    FilesComing(std::string package, std::function<engine::RefPtr<engine::Scene>()> make)
        : package_(std::move(package)), make_(std::move(make)) {}

    void onEnter() override {
        Scene::onEnter();
        scheduleUpdate();
    }

    void update(double) override {
        // The flag goes up before make() is called, so an update that still arrives during the
        // fade stops here instead of building a second scene. A null from make() is not retried
        // either.
        if (asked_ || !engine::packages::ready(package_)) return;
        asked_ = true;
        if (auto scene = make_()) engine::Director::instance().replaceScene(scene, kFadeSec);
    }

private:
    std::string package_;
    std::function<engine::RefPtr<engine::Scene>()> make_;
    bool asked_ = false;
};

}  // namespace

engine::RefPtr<engine::Scene> whenFilesHere(const std::string& package,
                                            std::function<engine::RefPtr<engine::Scene>()> make) {
    if (engine::packages::ready(package)) return make();
    auto scene = engine::createNode<FilesComing>(package, std::move(make));
    scene->setScreenName(std::string(kFilesComing));
    return scene;
}

}  // namespace screens
