// A layout file of any bytes: its tree built into a scene, its timeline run
// on it, each of its animations played a little, once and looping. A broken
// file gives an empty node and an inert timeline, never a crash.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

namespace {

// The animation names the file gives, read here with no trust in its shape.
std::vector<std::string> animationNames(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> names;
    nlohmann::json j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (!j.is_object()) return names;
    auto tl = j.find("timeline");
    if (tl == j.end() || !tl->is_object()) return names;
    auto anims = tl->find("animations");
    if (anims == tl->end() || !anims->is_object()) return names;
    for (auto it = anims->begin(); it != anims->end() && names.size() < 4; ++it) names.push_back(it.key());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& director = engine::Director::instance();
    director.reset();
    engine::resetMissing();
    const std::string path = fuzz::writeInput(data, size, "input.csb");
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    auto root = engine::LayoutLoader::load(path);
    scene->addChild(root);
    auto timeline = engine::Timeline::load(path);
    root->runAction(timeline);
    bool loop = false;
    for (const std::string& name : animationNames(data, size)) {
        timeline->play(name, loop = !loop);
        for (int i = 0; i < 8; ++i) director.stepFrame();
        timeline->gotoFrameAndPause(timeline->durationSec(name) * timeline->fps() / 2);
        director.stepFrame();
    }
    director.reset();
    return 0;
}
