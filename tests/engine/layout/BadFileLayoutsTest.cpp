// Damaged layout files never crash. A file cut short does not parse: it gives
// an empty node and an inert timeline, and one "layout" miss however often it
// is loaded. A file that parses but holds values of the wrong type keeps the
// rest of its tree and its animations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kReal = "scenes/makeUp_standingGirl1.csb";  // a tree of pictures and two animations
const char* const kAnimations[] = {"breathing", "ani", "huge"};  // "huge" only where a case adds it

class BadFileLayouts : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("wedding-bad-layouts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto& files = FileUtils::instance();
        files.setAssetRoots({dir.string(), WEDDING_SOURCE_ASSETS});
        for (const char* path : {"Armatures", "misc", "scenes"}) files.addSearchPath(path);
        std::ifstream in(fs::path(WEDDING_SOURCE_ASSETS) / kReal);
        real.assign(std::istreambuf_iterator<char>(in), {});
        scene = Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        EngineTest::TearDown();
        fs::remove_all(dir);
    }
    // Loads the file twice over, runs its timeline through each animation; returns the tree.
    RefPtr<Node> loadAndPlay(const std::string& file) {
        RefPtr<Node> root = LayoutLoader::load(file);
        EXPECT_TRUE(root);
        scene->addChild(root);
        RefPtr<Timeline> timeline = Timeline::load(file);
        root->runAction(timeline);
        for (const char* name : kAnimations) {
            timeline->play(name, true);
            steps(10);
            timeline->gotoFrameAndPause(5);
            steps(1);
            // The middle of the animation, whatever its length (a frame beyond any integer was traced as one).
            timeline->gotoFrameAndPause(timeline->durationSec(name) * timeline->fps() / 2);
            steps(1);
        }
        LayoutLoader::load(file);
        return root;
    }
    fs::path dir;
    std::string real;
    RefPtr<Scene> scene;
};

TEST_F(BadFileLayouts, AFileCutShortIsAnEmptyNodeAndOneMiss) {
    const size_t n = real.size();
    for (size_t keep : {size_t(0), size_t(1), n / 3, n / 2, 2 * n / 3, n - 2}) {
        SCOPED_TRACE("kept " + std::to_string(keep) + " of " + std::to_string(n) + " bytes");
        const std::string file = "cut-" + std::to_string(keep) + ".csb";
        std::ofstream(dir / file) << real.substr(0, keep);
        RefPtr<Node> root = loadAndPlay(file);
        EXPECT_EQ(root->childCount(), 0u);
        EXPECT_EQ(traced("missing", "name", file), 1);
        EXPECT_FALSE(Timeline::load(file)->isValid());
    }
}

TEST_F(BadFileLayouts, ValuesOfTheWrongTypeKeepTheRestOfTheFile) {
    struct Case {
        const char* what;
        std::function<void(json&)> damage;
    };
    auto firstChild = [](json& d) -> json& { return d["root"]["children"][0]; };
    auto firstTrack = [](json& d) -> json& { return d["timeline"]["tracks"][0]; };
    const Case cases[] = {
        {"node fields",
         [&](json& d) {
             json& c = firstChild(d);
             c["position"] = "here";
             c["scale"] = json::array({1});
             c["size"] = {{"w", 1}};
             c["opacity"] = "half";
             c["z"] = 1e300;
             c["tag"] = "t";
             c["visible"] = "yes";
             c["rotation"] = json::array();
             c["color"] = json::array({1e300, -1e300, "x"});
             c["anchor"] = nullptr;
         }},
        {"node kinds",
         [&](json& d) {
             json& kids = d["root"]["children"];
             kids.push_back({{"type", 7}, {"picture", 5}});
             kids.push_back({{"type", "layout"}, {"file", json::array({"a"})}});
             kids.push_back({{"type", "particle"}, {"file", 3}});
             kids.push_back({{"type", "progress"}, {"picture", json::object()}});
             kids.push_back({{"type", "sprite"}, {"children", "none"}});
             kids.push_back(42);
         }},
        {"timeline header",
         [&](json& d) {
             d["timeline"]["fps"] = 0;
             d["timeline"]["duration"] = "long";
         }},
        {"animation ranges",
         [&](json& d) {
             json& a = d["timeline"]["animations"];
             a["breathing"] = json::array({5});
             a["ani"] = json::array({10, 0});
             a["huge"] = json::array({0, 1e300});
             a["word"] = "x";
         }},
        {"track fields",
         [&](json& d) {
             json& t = firstTrack(d);
             t["node"] = 3;
             t["property"] = 9;  // a property that was no string threw out of the timeline loader
             t["keys"][0]["frame"] = "first";
             t["keys"][0]["value"] = "red";
             t["keys"][0]["ease"] = 5;
             d["timeline"]["tracks"].push_back({{"node", ""}, {"property", "position"}, {"keys", 5}});
             d["timeline"]["tracks"].push_back("track");
             // A z beyond any int was converted to one.
             d["timeline"]["tracks"].push_back(
                 {{"node", ""}, {"property", "z"}, {"keys", json::array({{{"frame", 0}, {"value", 1e30}}})}});
         }},
        {"negative fps", [&](json& d) { d["timeline"]["fps"] = -30; }},
        {"fps not a number", [&](json& d) { d["timeline"]["fps"] = "fast"; }},
        {"tracks not a list", [&](json& d) { d["timeline"]["tracks"] = "x"; }},
        {"children not a list", [&](json& d) { d["root"]["children"] = 5; }},
    };
    const size_t healthyChildren = LayoutLoader::load(kReal)->childCount();
    ASSERT_GT(healthyChildren, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = json::parse(real);
        ASSERT_TRUE(doc["timeline"]["tracks"].is_array() && !doc["timeline"]["tracks"].empty());
        c.damage(doc);
        const std::string file = std::string("typed-") + std::to_string(&c - cases) + ".csb";
        std::ofstream(dir / file) << doc.dump();
        RefPtr<Node> root = loadAndPlay(file);
        if (std::string(c.what) != "children not a list") { EXPECT_GE(root->childCount(), healthyChildren); }
    }
}

}  // namespace
}  // namespace engine
