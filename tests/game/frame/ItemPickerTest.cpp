/*
 * Drives an ItemPicker on a bare layer, without a level or a frame. SetUp writes the pictures,
 * builds the panel, arrows and category buttons that the picker finds by name, and arms both
 * categories. Each test then sends world points through the picker and reads back the kind of
 * touch, the pick and the current page and category. Order matters: a category must be armed
 * before its button answers, and the grid must be open before arrows or items do.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/ItemPicker.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// A picker of 2 categories x 3 pages x 2 slots over small pictures written by the test.
class ItemPickerTest : public harness::GameTest {
protected:
    ItemPicker picker;
    engine::Node* root = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        for (int c = 0; c < 2; ++c) {
            fs::create_directories(fs::path(dataDir) / ("cat" + std::to_string(c)) / "small");
            // Six files for 3 pages of 2 slots. Files count from 1 and items from 0, so item 3 is
            // 4.png.
            for (int n = 1; n <= 6; ++n) writePicture(fs::path(dataDir) / ("cat" + std::to_string(c)) / "small" /
                                                      (std::to_string(n) + ".png"));
        }
        auto scene = engine::Scene::create();
        auto layer = engine::Layer::create();
        root = layer.get();
        auto panel = engine::Node::create();
        panel->setName("grid");
        panel->setPosition(100, 100);
        // Placed relative to the panel: with the panel at (100, 100), this arrow's centre is at
        // (120, 400) on the layer.
        panel->addChild(box("up", {20, 300}));
        panel->addChild(box("down", {20, 20}));
        layer->addChild(panel);
        layer->addChild(box("btn0", {500, 50}));
        layer->addChild(box("btn1", {600, 50}));
        scene->addChild(layer);
        runScene(scene);

        // A local copy for the lambda to hold by value, so the stored function does not depend on
        // the fixture. The folder it returns ends in a slash because file names are appended
        // directly.
        std::string base = dataDir;
        picker.setUp(root, PickerConfig{"grid", "up", "down", {"btn0", "btn1"},
                                        [base](int c) { return base + "/cat" + std::to_string(c) + "/"; },
                                        "small/", 3, 2, {{60, 200}, {60, 100}}, 2, false});
        picker.armCategory(0, true);
        picker.armCategory(1, true);
    }

    static void writePicture(const fs::path& path) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, 0xff00ff00);
        IMG_SavePNG(s, path.c_str());
        // Saving only reads the surface, so it is still owned here and has to be freed.
        SDL_FreeSurface(s);
    }
    // A plain node with a size, so it can be hit without a picture. The centred anchor makes `at`
    // its middle: a box at x 500 covers 480 to 520.
    static engine::RefPtr<engine::Node> box(const char* name, Vec2 at) {
        auto n = engine::Node::create();
        n->setName(name);
        n->setContentSize({40, 40});
        n->setAnchorPoint({0.5f, 0.5f});
        n->setPosition(at);
        return n;
    }
    Vec2 world(const char* path) { return centreOf(path); }
    // Tags of the items whose own flag is visible, in child order; the panel's flag is not
    // consulted. The sprite test leaves out the arrows, which are plain nodes.
    std::vector<int> shownTags() {
        std::vector<int> tags;
        for (const auto& c : picker.panel()->children())
            if (c->isVisible() && dynamic_cast<engine::Sprite*>(c.get())) tags.push_back(c->tag());
        return tags;
    }
    ItemPicker::Touch touchAt(Vec2 p, Pick& pick) { return picker.handleTouch(p, pick, [] {}); }
};

// The page goes 0, 2, 0, 1, and the switch to the other category keeps 1. With 2 slots a page,
// page 1 shows items 2 and 3.
TEST_F(ItemPickerTest, PagesWrapAndTheCategoryKeepsThePage) {
    Pick pick;
    EXPECT_EQ(touchAt(world("btn0"), pick), ItemPicker::Touch::Opened);
    EXPECT_EQ(shownTags(), (std::vector<int>{0, 1}));
    touchAt(world("grid/down"), pick);
    EXPECT_EQ(picker.currentPage, 2) << "back from page 0 wraps to the last page";
    touchAt(world("grid/up"), pick);
    EXPECT_EQ(picker.currentPage, 0) << "forward from the last page wraps to page 0";
    touchAt(world("grid/up"), pick);
    touchAt(world("btn1"), pick);
    EXPECT_EQ(picker.currentCategory, 1);
    EXPECT_EQ(picker.currentPage, 1);
    EXPECT_EQ(shownTags(), (std::vector<int>{2, 3}));
}

TEST_F(ItemPickerTest, OnlyShownItemsOfTheOpenGridArePicked) {
    Pick pick;
    touchAt(world("btn1"), pick);
    touchAt(world("grid/up"), pick);  // page 1: items 2 and 3
    // The slot's place in the panel, (160, 200) in the world. Items of different pages share it:
    // item 1 on page 0, and 1 * 2 + 1 = 3 on page 1.
    Vec2 secondSlot = picker.panel()->convertToWorldSpace({60, 100});
    EXPECT_EQ(touchAt(secondSlot, pick), ItemPicker::Touch::Picked);
    EXPECT_EQ(pick.category, 1);
    EXPECT_EQ(pick.number, 3) << "page 0's item under the same point is hidden";
    EXPECT_FALSE(picker.gridOpen);
    EXPECT_FALSE(picker.panel()->isVisible());
    // Closing hides the items one by one as well as the panel, since shownTags looks at their own
    // flags.
    EXPECT_TRUE(shownTags().empty());
    EXPECT_EQ(touchAt(secondSlot, pick), ItemPicker::Touch::None) << "closed grid picks nothing";
    EXPECT_EQ(picker.fullPicture(1, 3), dataDir + "/cat1/4.png");
}

TEST_F(ItemPickerTest, HiddenArrowsAndUnarmedCategoriesIgnoreTouches) {
    Pick pick;
    picker.armCategory(1, false);
    EXPECT_EQ(touchAt(world("btn1"), pick), ItemPicker::Touch::None);
    touchAt(world("btn0"), pick);
    // The panel stays open here, so the arrow's own flag alone must refuse the touch.
    picker.forwardButton()->setVisible(false);
    EXPECT_EQ(touchAt(world("grid/up"), pick), ItemPicker::Touch::None);
    EXPECT_EQ(picker.currentPage, 0);
}

TEST_F(ItemPickerTest, NothingHiddenAnswersAButtonHiddenOrAnArrowOfAClosedPanel) {
    Vec2 at = world("btn1");
    picker.categoryButton(1)->setVisible(false);
    EXPECT_EQ(picker.categoryAt(at), -1);
    picker.categoryButton(1)->setVisible(true);
    // The button stays flagged visible but has no width, and its transform has no inverse, so the
    // hit test must refuse it without relying on one.
    picker.categoryButton(1)->setScale(0, 1);
    EXPECT_EQ(picker.categoryAt(world("btn1")), -1) << "scaled to nothing on one axis";

    Pick pick;
    touchAt(world("btn0"), pick);
    // Taken while the panel is open, then touched again after it closes.
    const Vec2 up = world("grid/up");
    picker.gridFunOut();  // a pick closes the panel; its arrows keep their own flags
    ASSERT_TRUE(picker.forwardButton()->isVisible());
    EXPECT_EQ(touchAt(up, pick), ItemPicker::Touch::None);
    EXPECT_EQ(picker.currentPage, 0);
}

}  // namespace
