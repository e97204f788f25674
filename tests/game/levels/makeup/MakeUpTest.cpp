// Level 4, the bride's make-up: the entrance, the picker column, items flying
// to the face, the rubbing tools, the photo and leaving the level.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/render/Capture.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "levels/makeup/GamePlaySceneMakeUp.h"
#include "levels/makeup/MakeUpTimings.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
using Level = GamePlaySceneMakeUp;
namespace timing = makeup::timing;

// Starts each test with the entrance already played and the picker's buttons in reach. Tests then
// drive the level through touches (openCategory, choose, rub) and read the result from its
// getters, the settings and the event log, which still holds the entrance until clearEvents is
// called.
class MakeUpTest : public harness::GameTest {
protected:
    // Owned by the scene. The tests that leave the level read just the screen and the event log
    // after the switch, not this pointer.
    Level* level = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        auto s = Level::createScene();
        // The level is the scene's first child; the static_cast does not check that, so it has to
        // stay first.
        level = static_cast<Level*>(s->children().front().get());
        runScene(s);
        // The buttons have come in and pulse.
        step(timing::kItemsComeSec + timing::kButtonsPulseSec + 0.2);
    }

    // Empty for a sprite without a texture, so a comparison fails with a readable message instead
    // of crashing.
    static std::string picture(const engine::Sprite* s) { return s->texture() ? s->texture()->name() : ""; }
    const ItemPicker& picker() const { return level->picker(); }
    // Open is the default: a setting that has not been written yet reads as an open gate.
    bool gateOpen() const { return setting("touchState", true); }
    Vec2 slot(int s) const {
        // Touch points in the panel's own coordinates, 101 apart from top to bottom. They are
        // converted on each call, so they follow the panel.
        const Vec2 slots[] = {{77.29f, 394}, {77.29f, 293}, {77.29f, 192}, {77.29f, 91}};
        return picker().panel()->convertToWorldSpace(slots[s]);
    }
    Vec2 areaCentre(int category) const {
        engine::Rect r = level->areaOf(category)->boundingBox();
        return {r.midX(), r.midY()};
    }
    void openCategory(int c) { tap("btn" + std::to_string(c)); }
    // Opens the category, turns to the item's page and picks it; the item lands and its tool reaches the rest point.
    void choose(int c, int number, bool wait = true) {
        // Numbers count from 0 across pages of four: 6 is page 1, slot 2. Paging goes up alone and
        // wraps after page 2, so a number above 11 would loop forever. With wait false the item is
        // still in flight on return.
        openCategory(c);
        while (picker().currentPage != number / 4) tap("grid/up");
        tap(slot(number % 4));
        if (wait) step(1.0);
    }
    // Picks the tool up at the rest point and makes `moves` moves over its area (the finger stays down).
    void rub(int category, int moves) {
        // The finger has to come down where the tool rests, or nothing is picked up.
        down(Level::kToolRest);
        Vec2 c = areaCentre(category);
        // The moves swing 6 to either side of the centre, starting on the left. Each one adds 1 to
        // the opacity, so kRubsToFinish moves stop just short of the finish and one more completes
        // it.
        for (int i = 0; i < moves; ++i) move(c + Vec2(i % 2 ? 6.0f : -6.0f, 0));
    }
    int opacity(int category) const { return level->faceSprite(category)->opacity(); }
    // The sprites flying from the picker to the face right now.
    std::vector<engine::Sprite*> flyers() const {
        std::vector<engine::Sprite*> out;
        // A flying item is recognised by being a sprite directly under the level at z-order 5, so
        // another sprite placed there would be counted too.
        for (const auto& c : level->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && c->localZOrder() == 5) out.push_back(s);
        return out;
    }
};

TEST_F(MakeUpTest, EntranceSpeaksBringsTheButtonsAndCallsTheAds) {
    auto talk = events("effect", "file", "sounds/makeUp/speaking/start.mp3");
    ASSERT_EQ(talk.size(), 1u);
    EXPECT_NEAR(talk[0].t, 0.5, 0.05);
    EXPECT_EQ(timeline({"anim"}), (std::vector<std::string>{"anim:makeUp.csb.itemsCome", "anim:girl1.breathing",
                                                             "anim:makeUp.csb.btnAnim"}));
    std::vector<std::string> ads;
    for (const auto& line : timeline({"host"}))
        if (line.rfind("host:getUniqueID", 0) != 0) ads.push_back(line);
    EXPECT_EQ(ads, (std::vector<std::string>{"host:showAd(1)", "host:loadAd(2)", "host:showAd(2)"}));
    EXPECT_EQ(settingInt("handOnScene", 0), 2);
    EXPECT_FALSE(picker().panel()->isVisible()) << "the column opens with a category";
    for (int c = 0; c < Level::kCategoryCount; ++c) {
        openCategory(c);
        EXPECT_EQ(picker().currentCategory, c) << "button " << c << " is in reach";
    }
}

TEST_F(MakeUpTest, PagesWrapAndTheCategoryKeepsThePage) {
    openCategory(0);
    clearEvents();
    tap("grid/down");
    EXPECT_EQ(picker().currentPage, 2) << "back from the first page";
    tap("grid/up");
    EXPECT_EQ(picker().currentPage, 0) << "forward from the last page";
    EXPECT_EQ(events("effect", "file", "sounds/selection.mp3").size(), 2u);
    // One more turn leaves page 1 open, so the next category shows whether the page is kept or
    // reset to 0.
    tap("grid/up");
    openCategory(2);
    EXPECT_EQ(picker().currentPage, 1);
    for (int s = 0; s < 4; ++s) {
        EXPECT_TRUE(picker().item(2, 1, s)->isVisible());
        EXPECT_FALSE(picker().item(0, 1, s)->isVisible());
    }
    // Page 1, slot 0 is item 1 * 4 + 0 = 4, and pictures count from 1, hence 5.png.
    EXPECT_EQ(picture(picker().item(2, 1, 0)), "makeUp/item_2/small/5.png") << "numbered from 1 across pages";
}

// What answers is what the child sees: a category button shows its own tool at
// the rest point once an item of it is chosen, and hides the others; only the
// shown tool is picked up, and with nothing chosen none shows and none answers.
TEST_F(MakeUpTest, OnlyTheToolShownAtTheRestPointAnswers) {
    auto shown = [this] {
        std::vector<int> out;
        // The categories worked with a tool; 1 and 4 fly straight onto the face.
        for (int tool : {0, 2, 3})
            if (level->toolOf(tool)->isVisible()) out.push_back(tool);
        return out;
    };
    auto rubNothingIn = [this](int category) {
        clearEvents();
        // One move more than kRubsToFinish, enough to finish, so a tool that did answer would
        // leave its sounds in the log.
        rub(category, Level::kRubsToFinish + 1);
        up(areaCentre(category));
        EXPECT_FALSE(level->eyeDragging() || level->lipDragging() || level->blushDragging());
        EXPECT_TRUE(events("effect", "file", "sounds/makeUp/rubbing-sound.mp3").empty());
        EXPECT_TRUE(events("effect", "file", "sounds/completion.mp3").empty());
    };
    {
        SCOPED_TRACE("eye shadow with no colour chosen");
        openCategory(0);
        step(0.3);
        EXPECT_EQ(shown(), std::vector<int>{});
        rubNothingIn(0);
        EXPECT_EQ(opacity(0), 0) << "no default shadow";
    }
    choose(2, 0);
    step(timing::kGateAfterLandingSec);
    EXPECT_EQ(shown(), std::vector<int>{2});
    for (int button : {3, 1, 4, 0}) {
        SCOPED_TRACE("the lipstick chosen, then button " + std::to_string(button));
        openCategory(button);
        step(0.3);
        EXPECT_EQ(shown(), std::vector<int>{}) << "the lipstick goes";
        // After the cheeks' button the cheeks are rubbed, since no blush was chosen; after the
        // others the lips are, where the chosen lipstick would colour if it still answered while
        // hidden.
        rubNothingIn(button == 3 ? 3 : 2);
        EXPECT_EQ(opacity(3), 0) << "the cheeks take nothing";
        EXPECT_EQ(opacity(2), 0);
    }
    {
        SCOPED_TRACE("back to the lipstick");
        openCategory(2);
        step(0.3);
        EXPECT_EQ(shown(), std::vector<int>{2});
        for (int tool : {0, 2, 3}) EXPECT_EQ(level->toolOf(tool)->position(), Level::kToolRest) << "tool " << tool;
        rub(2, Level::kRubsToFinish + 1);
        up(areaCentre(2));
        EXPECT_EQ(picture(level->lipsOpen()), "makeUp/item_2/1.png") << "the lips take the one she held";
    }
}

TEST_F(MakeUpTest, TouchesOnButtonsAndArrowsAreNotClaimed) {
    for (const char* target : {"btn1", "grid/up", "grid/down"}) {
        SCOPED_TRACE(target);
        Vec2 at = centreOf(target);
        down(at);
        move({480, 320});
        // The touch's begin puts the trail under the finger even on a button, but the moves are
        // not followed when the touch is not claimed. So the trail stays at the button here, while
        // the touch from {480, 600} below takes it along.
        EXPECT_EQ(level->frame().trail()->position(), at) << "the move never reached the scene";
        up({480, 320});
    }
    down({480, 600});
    move({480, 320});
    EXPECT_EQ(level->frame().trail()->position(), Vec2(480, 320));
    up({480, 320});
}

TEST_F(MakeUpTest, EarringsAndLensesFlyOntoTheFace) {
    choose(1, 5, false);
    ASSERT_EQ(flyers().size(), 1u);
    EXPECT_EQ(picture(flyers()[0]), "makeUp/item_1/6.png");
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(picker().panel()->isVisible());
    EXPECT_FALSE(level->faceSprite(1)->isVisible());
    step(timing::kFlightSec + 0.05);
    EXPECT_TRUE(flyers().empty());
    for (engine::Sprite* ear : {level->faceSprite(1), level->secondEarring()}) {
        EXPECT_TRUE(ear->isVisible());
        EXPECT_EQ(ear->opacity(), 255);
        EXPECT_EQ(picture(ear), "makeUp/item_1/6.png") << "both ears wear the pair";
    }
    EXPECT_TRUE(level->shineStar()->isVisible() && level->shineStar()->isActive());
    EXPECT_EQ(events("effect", "file", "star-particles-2.mp3").size(), 1u);
    // The gate is due this long after the landing, not at the landing itself.
    step(timing::kGateAfterLandingSec);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(level->eyeArmed() || level->lipArmed() || level->blushArmed());
}

TEST_F(MakeUpTest, TwoFlightsAtOnceEachLand) {
    choose(1, 0, false);
    step(0.3);
    choose(4, 9, false);
    EXPECT_EQ(flyers().size(), 2u);
    // With a 0.7 s flight the earring is now about 0.75 s old and has landed; the lens, chosen 0.3
    // s later, is at about 0.45 s and needs some 0.25 s more, which the 0.35 s step below covers.
    step(timing::kFlightSec - 0.3 + 0.05);
    EXPECT_EQ(flyers().size(), 1u) << "the earring has landed, the lens is on its way";
    EXPECT_EQ(picture(level->faceSprite(1)), "makeUp/item_1/1.png");
    EXPECT_FALSE(level->faceSprite(4)->isVisible());
    step(0.35);
    EXPECT_TRUE(flyers().empty());
    EXPECT_TRUE(level->faceSprite(4)->isVisible());
    EXPECT_EQ(picture(level->faceSprite(4)), "makeUp/item_4/10.png");
    step(timing::kGateAfterLandingSec);
    EXPECT_TRUE(gateOpen());
}

TEST_F(MakeUpTest, RubbingTheEyeShadowIn) {
    choose(0, 2);
    engine::Sprite* brush = level->toolOf(0);
    EXPECT_TRUE(brush->isVisible());
    EXPECT_EQ(picture(brush), "makeUp/item_0/brush/3.png");
    EXPECT_FALSE(level->toolOf(2)->isVisible() || level->toolOf(3)->isVisible());
    EXPECT_EQ(picture(level->faceSprite(0)), "makeUp/item_0/3.png");
    EXPECT_EQ(opacity(0), 0);
    clearEvents();

    // As many moves as leave the work one short: the opacity equals the number of moves, and the
    // single move further down takes it to 255.
    rub(0, Level::kRubsToFinish);
    EXPECT_TRUE(level->eyeDragging());
    EXPECT_FALSE(level->hintHandOf(0)->isVisible()) << "the hand hides once the brush is on the eyes";
    EXPECT_EQ(opacity(0), Level::kRubsToFinish);
    EXPECT_EQ(events("effect", "file", "sounds/makeUp/rubbing-sound.mp3").size(), 1u) << "one loop for all moves";
    EXPECT_TRUE(level->rubbingSoundOn());

    move(areaCentre(0));
    EXPECT_EQ(opacity(0), 255);
    EXPECT_FALSE(level->eyeArmed() || level->eyeDragging() || level->rubbingSoundOn());
    // Just the last three sounds matter. The stop has to come before the cheer, since coming later
    // it would cut off the cheer and her voice as well.
    auto sounds = timeline({"effects-stop-all", "effect"});
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds[sounds.size() - 3], "effects-stop-all") << "silence, then the cheer and her delight";
    EXPECT_EQ(sounds[sounds.size() - 2], "effect:sounds/completion.mp3");
    EXPECT_EQ(sounds.back().rfind("effect:sounds/expressions/", 0), 0u);
    EXPECT_EQ(level->girlTimeline()->currentAnimation(), "ani");
    up(areaCentre(0));
    // Two waits in turn: first the brush returns and hides, then the happy animation runs out and
    // she breathes again.
    step(timing::kBackToRestSec + 0.05);
    EXPECT_FALSE(brush->isVisible());
    EXPECT_EQ(brush->position(), Level::kToolRest);
    step(timing::kHappySec);
    EXPECT_EQ(level->girlTimeline()->currentAnimation(), "breathing");
}

TEST_F(MakeUpTest, HalfRubbedMakeUpGoesOnAfterARelease) {
    choose(3, 1);
    rub(3, 100);
    up(areaCentre(3));
    EXPECT_EQ(opacity(3), 100) << "what was rubbed in stays";
    EXPECT_TRUE(level->blushArmed());
    EXPECT_FALSE(level->blushDragging() || level->rubbingSoundOn());
    EXPECT_FALSE(level->hintHandOf(3)->isVisible());
    step(0.3);
    EXPECT_EQ(level->toolOf(3)->position(), Level::kToolRest);

    // 100 moves were made before the release, so these bring the total to kRubsToFinish + 1, the
    // number that finishes. They would fall short if a release reset the progress.
    rub(3, Level::kRubsToFinish - 100 + 1);
    EXPECT_EQ(opacity(3), 255);
    EXPECT_FALSE(level->blushArmed());
    up(areaCentre(3));
}

TEST_F(MakeUpTest, MovesOutsideTheAreaChangeNothingButTheTool) {
    choose(2, 0);
    down(Level::kToolRest);
    EXPECT_TRUE(level->hintHandOf(2)->isVisible()) << "the hand shows where to rub";
    clearEvents();
    // Three points clear of the lips' area: the tool and the trail follow the finger, but no rub
    // is counted and no sound starts.
    for (Vec2 p : {Vec2(150, 560), Vec2(120, 120), Vec2(650, 560)}) {
        move(p);
        EXPECT_EQ(level->toolOf(2)->position(), p);
        EXPECT_EQ(level->frame().trail()->position(), p);
    }
    EXPECT_EQ(opacity(2), 0);
    EXPECT_TRUE(level->hintHandOf(2)->isVisible());
    EXPECT_TRUE(events("effect").empty());
    EXPECT_FALSE(level->rubbingSoundOn());
    up({650, 560});
}

TEST_F(MakeUpTest, FinishedLipstickMovesIntoTheLips) {
    // Item 6 counts from 0 and its pictures from 1, so the files are 7.png while lastLipIndex is
    // 6.
    choose(2, 6);
    EXPECT_EQ(picture(level->toolOf(2)), "makeUp/item_2/lipstick/7.png");
    EXPECT_EQ(level->lastLipIndex(), 6);
    rub(2, Level::kRubsToFinish + 1);
    up(areaCentre(2));
    // The colour moves to the pictures of the open and closed lips, so the rubbed layer has to go
    // clear or it would still lie on the face with them.
    EXPECT_EQ(opacity(2), 0) << "the rubbing layer gives way to the lips";
    EXPECT_EQ(picture(level->lipsOpen()), "makeUp/item_2/7.png");
    EXPECT_EQ(picture(level->lipsClosed()), "makeUp/item_2/closeLips/7.png");
}

TEST_F(MakeUpTest, FinishedMakeUpIsReplacedByANewChoice) {
    choose(0, 0);
    rub(0, Level::kRubsToFinish + 1);
    up(areaCentre(0));
    ASSERT_EQ(opacity(0), 255);
    // Chosen again at once, before the finished brush has gone: it stays for the new colour.
    choose(0, 0);
    EXPECT_EQ(opacity(0), 0) << "the same shadow has to be rubbed in again";
    EXPECT_TRUE(level->eyeArmed());
    EXPECT_TRUE(level->toolOf(0)->isVisible());
    choose(0, 11);
    EXPECT_EQ(picture(level->faceSprite(0)), "makeUp/item_0/12.png");
    rub(0, Level::kRubsToFinish + 1);
    EXPECT_EQ(opacity(0), 255);
    up(areaCentre(0));
}

TEST_F(MakeUpTest, PhotoHidesTheFrameAndLeavesTheGridClosed) {
    openCategory(1);
    ASSERT_TRUE(picker().panel()->isVisible());
    // Taken while the column is open, for the tap at the end on the place where an item was.
    Vec2 firstSlot = slot(0);
    tap(level->frame().camera()->position());
    EXPECT_EQ(events("effect", "file", "sounds/Camera.mp3").size(), 1u);
    EXPECT_FALSE(gateOpen());
    EXPECT_FALSE(picker().panel()->isVisible());
    for (int c = 0; c < Level::kCategoryCount; ++c) EXPECT_FALSE(picker().categoryButton(c)->isVisible());
    EXPECT_FALSE(level->frame().home()->isVisible() || level->frame().next()->isVisible());

    // The photo is brought back by these two calls, so everything above is checked while it is
    // still being taken.
    engine::fulfilCaptures(nullptr);
    engine::deliverCaptures(true);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(picker().panel()->isVisible()) << "closed, though it was open";
    for (int c = 0; c < Level::kCategoryCount; ++c) EXPECT_TRUE(picker().categoryButton(c)->isVisible());
    EXPECT_TRUE(level->frame().home()->isVisible() && level->frame().camera()->isVisible() &&
                level->frame().next()->isVisible());
    tap(firstSlot);
    step(0.1);
    EXPECT_TRUE(flyers().empty() && !level->faceSprite(1)->isVisible()) << "a closed column picks nothing";
}

// Next works at any moment: right away, while an earring flies, with a make-up half rubbed in.
class MakeUpNextTest : public MakeUpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MakeUpNextTest, NextLeavesForTheCeremony) {
    // A std::string, because == on two const char* would compare addresses, not text.
    const std::string moment = GetParam();
    if (moment == "flying") choose(1, 3, false);
    if (moment == "half-rubbed") {
        choose(0, 1);
        rub(0, 50);
        up(areaCentre(0));
    }
    clearEvents();
    tap(level->frame().next()->position());
    // Checked before the step below: the old sounds are stopped first, otherwise the stop would
    // also silence the button's own sound.
    EXPECT_EQ(timeline({"effects-stop-all", "effect"}),
              (std::vector<std::string>{"effects-stop-all", "effect:sounds/selection.mp3"}));
    step(1.0);
    EXPECT_EQ(screen(), "GamePlaySceneWedding");
    EXPECT_EQ(events("scene").size(), 1u) << "one switch, to the ceremony";
}

INSTANTIATE_TEST_SUITE_P(Moments, MakeUpNextTest, ::testing::Values("at-once", "flying", "half-rubbed"));

TEST_F(MakeUpTest, HomeGoesBackToTheMainMenu) {
    choose(2, 3, false);
    tap(level->frame().home()->position());
    // Written at the tap, before the switch to the menu is waited for.
    EXPECT_EQ(settingInt("HandPointerPosition", 0), 2);
    step(1.0);
    EXPECT_EQ(screen(), "MainMenu");
}

// Each category keeps its own choice: a blush chosen after a lipstick leaves the lips' colour alone.
TEST_F(MakeUpTest, ABlushChosenBeforeRubbingTheLipstickLeavesTheLipsColour) {
    choose(2, 6);
    // This blush is item 1, so its picture is 2.png; an index shared between categories would give
    // the lips 2.png as well instead of 7.png.
    choose(3, 1);
    EXPECT_EQ(level->lastLipIndex(), 6);
    openCategory(2);  // back to the lipstick, still the one chosen
    rub(2, Level::kRubsToFinish + 1);
    up(areaCentre(2));
    EXPECT_EQ(picture(level->lipsOpen()), "makeUp/item_2/7.png");
    EXPECT_EQ(picture(level->lipsClosed()), "makeUp/item_2/closeLips/7.png");
    EXPECT_EQ(picture(level->faceSprite(3)), "makeUp/item_3/2.png") << "the blush keeps its own";
}

// A voice line queued by a screen never plays once the screen is left.
TEST_F(MakeUpTest, HomeMidFlightSilencesTheFlightsVoice) {
    choose(1, 2, false);  // an earring on its 0.7 s way
    // 0.3 of the 0.7 s are over, so the landing and its voice would fall within the 1.0 s stepped
    // after the tap.
    step(0.3);
    clearEvents();
    tap(level->frame().home()->position());
    step(1.0);
    ASSERT_EQ(screen(), "MainMenu");
    for (const auto& e : events("effect"))
        EXPECT_EQ(e.get("file").rfind("sounds/expressions/", 0), std::string::npos) << e.get("file") << " at " << e.t;
}

// At most one voice line at a time: the earring's landing line takes over from the one its choice started.
TEST_F(MakeUpTest, OneVoiceLineAtATime) {
    clearEvents();
    choose(1, 2, false);
    choose(4, 3, false);
    step(1.5);
    std::vector<std::string> voices;
    std::vector<std::string> stopped;
    // All kinds of events in one pass, since the order of stops and voices is what is tested.
    for (const auto& e : events()) {
        if (e.ev == "effect" && e.get("file").rfind("sounds/expressions/", 0) == 0) {
            // Every voice before this one has been stopped.
            for (const auto& id : voices) EXPECT_NE(std::find(stopped.begin(), stopped.end(), id), stopped.end());
            voices.push_back(e.get("id"));
        }
        if (e.ev == "effect-stop") stopped.push_back(e.get("id"));
        // This event is not matched by an id, so it counts as a stop for the voices started so
        // far, and not for later ones.
        if (e.ev == "effects-stop-all") stopped.insert(stopped.end(), voices.begin(), voices.end());
    }
    EXPECT_EQ(voices.size(), 4u) << "two choices and two landings";
}

TEST_F(MakeUpTest, TheToolHandsRubToAndFro) {
    for (int category : {0, 2, 3}) {
        engine::Node* hand = level->hintHandOf(category);
        ASSERT_NE(hand, nullptr);
        const float y = hand->position().y;
        float minX = 1e9f, maxX = -1e9f;
        // The hand is sampled on each of 90 frames, so its widest swing is caught. The start
        // values lie far off any position, so the first sample replaces both.
        for (int f = 0; f < 90; ++f, stepFrames(1)) {
            minX = std::min(minX, hand->position().x);
            maxX = std::max(maxX, hand->position().x);
            EXPECT_EQ(hand->position().y, y) << "category " << category;
        }
        EXPECT_GT(maxX - minX, 40) << "category " << category << ": to and fro, not a jiggle";
    }
}

}  // namespace
