// A particle file of any bytes: loaded, added to a scene and run for a
// second of game time. A broken file gives an inert system, never a crash.
#include <cstdint>

#include "engine/base/Missing.h"
#include "engine/director/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUpEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& director = engine::Director::instance();
    director.reset();
    engine::resetMissing();
    const std::string path = fuzz::writeInput(data, size, "input.plist");
    auto scene = engine::Scene::create();
    director.runWithScene(scene);
    auto system = engine::ParticleSystem::create(path);
    scene->addChild(system);
    for (int i = 0; i < 30; ++i) director.stepFrame();
    system->stop();
    system->restart();
    director.stepFrame();
    director.reset();
    return 0;
}
