#include "engine/scene/Stage.h"

#include "engine/pictures/TextureCache.h"

namespace engine {
namespace {

// The stage before a director exists: shows nothing and runs nothing.
class IdleStage final : public Stage {
public:
    Scene* runningScene() const override { return nullptr; }
    const TransitionState& transition() const override { return none_; }
    Size designSize() const override { return {960, 640}; }
    bool acceptsInput() const override { return false; }
    void runAction(const RefPtr<Action>&, Node*) override {}
    void stopAction(Action*, Node*) override {}
    void stopActions(Node*) override {}
    void resumeActions(Node*) override {}
    void scheduleUpdate(Node*) override {}
    void unscheduleUpdate(Node*) override {}
    void addListener(const RefPtr<EventListener>&, Node*) override {}
    void removeListeners(Node*) override {}
    TextureCache& textureCache() override { return textures_; }

private:
    TransitionState none_;
    TextureCache textures_;
};

// Never destroyed, like the director: nodes released during static destruction still reach it.
Stage* installed = nullptr;

}  // namespace

Stage& Stage::current() {
    if (installed) return *installed;
    static Stage* idle = new IdleStage;
    return *idle;
}

void Stage::install(Stage* stage) { installed = stage; }

}  // namespace engine
