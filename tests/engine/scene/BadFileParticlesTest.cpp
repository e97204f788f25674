// Damaged particle files never crash, made here from a real one. Values of
// the wrong type, numbers that are not finite or do not fit keep their
// defaults; a file cut short is no property list and gives an inert system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class BadFileParticles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("wedding-bad-particles-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        FileUtils::instance().setAssetRoots({dir.string(), WEDDING_SOURCE_ASSETS});
        std::ifstream in(fs::path(WEDDING_SOURCE_ASSETS) / "particles/stars.plist");
        real.assign(std::istreambuf_iterator<char>(in), {});
        ASSERT_TRUE(ParticleSystem::loadConfig("particles/stars.plist", healthy));
    }
    void TearDown() override {
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    // `real` with the value of `key` replaced by `value` (a whole element).
    std::string with(const std::string& key, const std::string& value) const {
        std::regex element("(<key>" + key + "</key>)(<[a-z]+/>|<([a-z]+)>.*?</\\3>)");
        return std::regex_replace(real, element, "$1" + value);
    }
    // Runs the system for two seconds in a scene; every particle stays finite and within the cap.
    void run(const std::string& file) {
        auto scene = Scene::create();
        director().runWithScene(scene);
        auto p = ParticleSystem::create(file);
        scene->addChild(p);
        for (int i = 0; i < 60; ++i) {
            director().stepFrame();
            ASSERT_LE(p->particleCount(), static_cast<size_t>(p->config().maxParticles));
            for (const Particle& q : p->particles())
                ASSERT_TRUE(std::isfinite(q.position.x) && std::isfinite(q.position.y) &&
                            std::isfinite(q.size));
        }
    }
    fs::path dir;
    std::string real;
    ParticleConfig healthy;
};

TEST_F(BadFileParticles, WrongTypesAndUnfitNumbersKeepTheDefaults) {
    const ParticleConfig defaults;
    struct Case {
        const char* key;
        const char* value;
        std::function<bool(const ParticleConfig&)> kept;  // the default is kept
    };
    const Case cases[] = {
        {"maxParticles", "<string>80</string>",
         [&](auto& c) { return c.maxParticles == defaults.maxParticles; }},
        // A real 5e73 was converted to an int: undefined, caught by the sanitizers.
        {"maxParticles", "<real>5e73</real>",
         [&](auto& c) { return c.maxParticles == defaults.maxParticles; }},
        {"lifeSec", "<real>inf</real>", [&](auto& c) { return c.lifeSec == defaults.lifeSec; }},
        {"speed", "<real>nan</real>", [&](auto& c) { return c.speed == defaults.speed; }},
        {"startSize", "<real>1e999</real>", [&](auto& c) { return c.startSize == defaults.startSize; }},
        {"endSize", "<real>1e300</real>", [&](auto& c) { return c.endSize == defaults.endSize; }},
        {"gravity", "<array><real>0</real></array>", [&](auto& c) { return c.gravity == defaults.gravity; }},
        {"spread", "<array><string>a</string><real>1</real></array>",
         [&](auto& c) { return c.spread == defaults.spread; }},
        {"startColor", "<dict><key>r</key><real>1</real></dict>",
         [&](auto& c) { return c.startColor.g == defaults.startColor.g; }},
        {"endColor", "<array><real>1</real><real>1e300</real><real>1</real><real>0</real></array>",
         [&](auto& c) { return c.endColor.g == defaults.endColor.g; }},
        {"additive", "<string>yes</string>", [&](auto& c) { return c.additive == defaults.additive; }},
        {"picture", "<integer>5</integer>", [&](auto& c) { return c.picture == defaults.picture; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value);
        const std::string file = "typed-" + std::to_string(&c - cases) + ".plist";
        const std::string text = with(c.key, c.value);
        ASSERT_NE(text, real);
        std::ofstream(dir / file) << text;
        ParticleConfig config;
        ASSERT_TRUE(ParticleSystem::loadConfig(file, config));
        EXPECT_TRUE(c.kept(config));
        EXPECT_EQ(config.emitPerSec, healthy.emitPerSec);  // the rest of the file still counts
        run(file);
        EXPECT_FALSE(missed("particle", file));
    }
}

TEST_F(BadFileParticles, ACapOnParticlesAndCutFilesAreInert) {
    // Room for every particle is reserved: two billion would take the memory.
    std::ofstream(dir / "many.plist") << with("maxParticles", "<integer>2000000000</integer>");
    ParticleConfig config;
    ASSERT_TRUE(ParticleSystem::loadConfig("many.plist", config));
    EXPECT_EQ(config.maxParticles, 10000);
    run("many.plist");

    for (size_t keep : {size_t(0), real.size() / 2, real.size() - 10}) {
        SCOPED_TRACE("kept " + std::to_string(keep));
        const std::string file = "cut-" + std::to_string(keep) + ".plist";
        std::ofstream(dir / file) << real.substr(0, keep);
        auto p = ParticleSystem::create(file);
        EXPECT_FALSE(p->isValid());
        EXPECT_EQ(traced("missing", "name", file), 1);
        run(file);
    }
}

}  // namespace
}  // namespace engine
