// A level whose files are still on their way (the browser fetches each
// level's package behind the main menu's), or the parents' corner whose
// pictures are: the game waits on a screen of its own, "FilesComing", asking
// again each frame, and the screen comes once they are here.
#include <map>
#include <set>
#include <string>

#include "engine/files/Packages.h"
#include "game/parents/ParentsFixture.h"
#include "parents/ParentsCorner.h"

namespace {


struct HeldPackages : engine::packages::Source {
    std::set<std::string> held;
    std::map<std::string, int> asked;
    bool ready(const std::string& package) override {
        ++asked[package];
        return held.count(package) == 0;
    }
    bool coming(const std::string&) override { return false; }
};

class FilesComingTest : public parents_test::ParentsTest {
protected:
    void TearDown() override {
        engine::packages::setSource(nullptr);
        ParentsTest::TearDown();
    }
    std::vector<std::string> scenes() const {
        std::vector<std::string> names;
        for (const auto& e : events("scene")) names.push_back(e.get("name"));
        return names;
    }
    HeldPackages packages;
};

TEST_F(FilesComingTest, PlayWaitsForTheTailorShopsFilesThenStartsIt) {
    packages.held = {"shopping"};
    engine::packages::setSource(&packages);
    launch();
    step(3.0);
    tap("playBtn");
    step(3.0);
    EXPECT_EQ(screen(), "FilesComing") << "a pause, not the shop without its pictures";
    EXPECT_GT(packages.asked["shopping"], 60) << "asked again every frame";

    packages.held.clear();
    step(1.0);
    EXPECT_EQ(screen(), "GamePlaySceneShopping");
    EXPECT_EQ(scenes(), (std::vector<std::string>{"MainMenu", "FilesComing", "GamePlaySceneShopping"}));
    step(5.0);  // the shop plays on as usual
    EXPECT_FALSE(events("anim", "name", "girlIn").empty());
}

TEST_F(FilesComingTest, TheParentsCornerWaitsForItsPicturesThenOpens) {
    packages.held = {ParentsCorner::kPackage};
    engine::packages::setSource(&packages);
    launch();
    step(3.0);
    holdTheButton();
    ASSERT_NE(keypad(), nullptr);
    for (int number : keypad()->asked()) touchKey(number);
    step(2.0);
    EXPECT_EQ(screen(), "FilesComing");

    packages.held.clear();
    step(1.0);
    EXPECT_EQ(scenes(), (std::vector<std::string>{"MainMenu", "FilesComing", "ParentsCorner"}));
    tap("parentsHome");
    step(1.0);
    EXPECT_EQ(screen(), "MainMenu") << "the corner answers as ever";
}

}  // namespace
