// What a child cannot see cannot be touched: one row for each kind of place
// the rule guards (a closed panel's buttons, a button hidden by the photo, a
// screen under a popup's panel, anything beside the modal quit dialog or photo). Each row plays its way there by touches,
// then touches where the hidden or covered thing lies; nothing may answer.
#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/shopping/GamePlaySceneShopping.h"
#include "levels/shopping/ShoppingTimings.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "promotion/exitMenu.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;

// Base for the fixture below. The rows' functions are plain lambdas handed a HiddenTouch&, not
// members, so they reach only what is public here; the using declarations lift the harness calls
// they need. A new row that needs another harness call has to add it to that list.
class HiddenTouch : public harness::GameTest {
public:
    // The rows below play through the harness.
    using GameTest::backKey, GameTest::centreOf, GameTest::dropOn, GameTest::events, GameTest::launch,
        GameTest::node, GameTest::runScene, GameTest::scene, GameTest::screen, GameTest::step, GameTest::stepFrames,
        GameTest::tap;
    // A bounding box is given in the parent's space, so the parent's transform carries it to world
    // space; a node without a parent has its box there already.
    static engine::Rect worldBox(const engine::Node* n) {
        return n->parent() ? n->parent()->nodeToWorldTransform().apply(n->boundingBox()) : n->boundingBox();
    }
    engine::Rect worldBox(const std::string& path) const { return worldBox(node(path)); }
    // The quit dialog's panel in the running level.
    engine::Node* dialogPanel() const {
        // Expects the level to be the scene's first child and the dialog a direct child of it,
        // recognised by type. If none is found the test is marked failed and the scene is
        // returned, so callers can still use the pointer.
        for (const auto& child : scene()->children().front()->children())
            if (dynamic_cast<exitMenu*>(child.get()))
                for (const auto& root : child->children())
                    if (engine::Node* panel = root->findOrNull("text")) return panel;
        ADD_FAILURE() << "no quit dialog";
        return scene();
    }
    template <class Level>
    Level* level() const {
        // Gives null when the first child is of another type, and the rows use the result
        // unchecked, so ask only for the level just run.
        return dynamic_cast<Level*>(scene()->children().front().get());
    }
    // The ceremony, its buttons in, photographed: the photo comes in.
    void photographTheCeremony() {
        runScene(GamePlaySceneWedding::createScene());
        step(2.6);
        tap(level<GamePlaySceneWedding>()->frame().camera()->position());
        // The tap only asks for the photo; it is taken when a frame is drawn, and the popup starts
        // after that. Callers still step to let it come in.
        renderFrame();
    }
};

// One row of the table. The point returned by reach is in world space, and reach may also check
// that the place is laid out as the row assumes.
struct Place {
    const char* name;
    // Plays to the moment and returns where to touch.
    std::function<Vec2(HiddenTouch&)> reach;
    // What the touch must not have done (the events since reach() are in the trace).
    std::function<void(HiddenTouch&)> expectNothing;
};

// Lets the test library print a failing row by its name instead of as raw bytes.
void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

class HiddenTouchTest : public HiddenTouch, public ::testing::WithParamInterface<Place> {};

TEST_P(HiddenTouchTest, NothingAnswers) {
    const Place& place = GetParam();
    const Vec2 at = place.reach(*this);
    // Cleared only after reach, so the clicks made on the way there do not count as an answer.
    clearEvents();
    tap(at);
    // Gives an answer that comes with a delay, such as a change of screen, time to show before the
    // checks.
    step(0.7);
    place.expectNothing(*this);
}

const Place kPlaces[] = {
    {"a closed picker's page arrow (level 5)",
     [](HiddenTouch& t) {
         t.runScene(GamePlaySceneWedding::createScene());
         t.step(2.6);
         t.tap("DressUpBg/btn0");
         t.dropOn(t.centreOf("DressUpBg/grid/slot0"), t.centreOf("DressUpBg/applyitem0"));  // a pick closes it
         t.step(0.6);
         // The arrow keeps its own visible flag when the panel closes, so only the hidden panel
         // stands between this touch and a page turn.
         return t.centreOf("DressUpBg/grid/girdbtn1");
     },
     [](HiddenTouch& t) {
         EXPECT_EQ(t.level<GamePlaySceneWedding>()->picker().currentPage, 0);
         EXPECT_TRUE(t.events("effects-stop-all").empty()) << "the voice line is not cut";
     }},
    {"a closed column's page arrow (level 4)",
     [](HiddenTouch& t) {
         t.runScene(GamePlaySceneMakeUp::createScene());
         t.step(1.2);
         t.tap("btn1");
         // The point is in the item's own space, 10 by 10 from its origin, so it lands on the item
         // wherever the open column puts it.
         t.tap(t.level<GamePlaySceneMakeUp>()->picker().item(1, 0, 0)->convertToWorldSpace({10, 10}));
         t.step(1.0);
         return t.centreOf("grid/up");
     },
     [](HiddenTouch& t) {
         EXPECT_EQ(t.level<GamePlaySceneMakeUp>()->picker().currentPage, 0);
         EXPECT_TRUE(t.events("effect", "file", "sounds/selection.mp3").empty());
     }},
    {"the camera its own photo hid (level 5)",
     [](HiddenTouch& t) {
         t.runScene(GamePlaySceneWedding::createScene());
         t.step(2.6);
         // Read before the first tap, which takes the photo and hides the camera; the test then
         // touches the same spot again. The first tap's camera sound is cleared in between, so one
         // found later can only come from the second.
         const Vec2 camera = t.level<GamePlaySceneWedding>()->frame().camera()->position();
         t.tap(camera);
         return camera;
     },
     [](HiddenTouch& t) { EXPECT_TRUE(t.events("effect", "file", "sounds/camera.mp3").empty()); }},
    {"the main menu's play button under the quit dialog",
     [](HiddenTouch& t) {
         t.launch();
         t.step(3.0);
         t.backKey();
         t.step(1.0);
         const engine::Rect yes = t.worldBox("yes"), no = t.worldBox("no");
         // The gap between the two answers, where neither button takes the touch: if yes ended at
         // x 400 and no began at 500, this would be 450. It relies on yes standing left of no.
         return Vec2{(yes.maxX() + no.minX()) / 2, no.midY()};
     },
     [](HiddenTouch& t) {
         EXPECT_EQ(t.screen(), "MainMenu");
         EXPECT_TRUE(t.events("effect", "file", "sounds/selection.mp3").empty());
     }},
    {"a level's armed tape under the quit dialog's panel (level 1)",
     [](HiddenTouch& t) {
         t.runScene(GamePlaySceneShopping::createScene());
         t.step(shopping::timing::kEntranceSec + 0.2);  // the entrance arms the tape
         t.backKey();
         t.step(1.0);
         const Vec2 tape = t.centreOf("tape");
         // Guards the row's premise: were the layout to move the tape from under the panel, the
         // row would no longer test a covered thing.
         EXPECT_TRUE(HiddenTouch::worldBox(t.dialogPanel()).containsPoint(tape)) << "the tape lies under the panel";
         return tape;
     },
     [](HiddenTouch& t) {
         EXPECT_TRUE(t.events("effect", "file", "sounds/selection.mp3").empty()) << "the tape was not taken";
     }},
    {"a level's category button beside the quit dialog's panel (level 5)",
     [](HiddenTouch& t) {
         t.runScene(GamePlaySceneWedding::createScene());
         t.step(2.6);
         t.backKey();
         t.step(1.0);
         const Vec2 button = t.centreOf("DressUpBg/btn0");
         // The reverse premise of the tape row: here the touch must miss the panel, to show that
         // the dialog blocks the whole screen and not just its own area.
         EXPECT_FALSE(HiddenTouch::worldBox(t.dialogPanel()).containsPoint(button)) << "beside the panel";
         return button;
     },
     [](HiddenTouch& t) {
         EXPECT_FALSE(t.node("DressUpBg/grid")->isVisible()) << "the picker opened under the dialog";
         EXPECT_TRUE(t.events("effect").empty());
     }},
    {"the photo's cross under the quit dialog (level 5)",
     [](HiddenTouch& t) {
         t.photographTheCeremony();
         // Longer than the 3.5 s for which a photo keeps the touch gate shut, so it is the dialog
         // that holds the cross back and not the photo's own timer.
         t.step(4.0);
         t.backKey();
         t.step(1.0);
         return t.centreOf("frame/cross");
     },
     [](HiddenTouch& t) {
         EXPECT_TRUE(t.events("anim", "name", "snapOut").empty()) << "the cross closed the photo";
         EXPECT_FALSE(t.level<GamePlaySceneWedding>()->frame().home()->isVisible()) << "nor home came back";
     }},
    {"a category button beside the photo (level 5)",
     [](HiddenTouch& t) {
         t.photographTheCeremony();
         // The popup is on screen but its 3.5 s are not over, so the touch falls while the gate is
         // still shut.
         t.step(1.0);
         return t.centreOf("DressUpBg/btn1");
     },
     [](HiddenTouch& t) { EXPECT_FALSE(t.node("DressUpBg/grid")->isVisible()) << "the picker opened beside the photo"; }},
};

// Test names may hold only letters, digits and underscores, which the rows' names do not keep to,
// so the index is used. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Places, HiddenTouchTest, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::to_string(info.index); });

}  // namespace
