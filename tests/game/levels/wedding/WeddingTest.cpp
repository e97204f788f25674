// Level 5, the ceremony, played through the harness: the venue dressed from
// level 3's choices, the groom's dress-up and the tick, the arrival, the
// register, the cake in its order, the ring and the last popup.
#include <string>
#include <vector>

#include "engine/layout/Timeline.h"
#include "engine/pictures/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "levels/wedding/GamePlaySceneWedding.h"
#include "levels/wedding/WeddingTimings.h"
#include "menus/LevelUp.h"
#include "support/Harness.h"

namespace {

using engine::Vec2;
using wedding::timing::kArrival;
using wedding::timing::kBite;
using wedding::timing::kButtonsReadySec;
using wedding::timing::kCut;
using wedding::timing::kRingComes;
using wedding::timing::kSigned;

// Places from the layout, in scene coordinates.
constexpr Vec2 kOnTheBook[2] = {{400, 142}, {480, 142}};
// Far from the book, the groom's drop areas, the cake mouths and the ring finger: a thing let go
// here must count as missed.
constexpr Vec2 kNowhere{480, 560};

// Each stage helper plays the ones before it first: feedBoth calls cut, cut calls sign, sign calls
// arrive, and arrive dresses the groom. A test calls start() and then just the furthest helper it
// needs, because calling two of them would play the early stages twice.
class WeddingTest : public harness::GameTest {
protected:
    // Borrowed: the scene owns the level, so this pointer is good only as long as that scene
    // lives. It is null until start() or the test itself sets it.
    GamePlaySceneWedding* level = nullptr;

    // The level is taken to be the scene's first child. Anything added to the scene before it
    // would make the cast give null and stop here.
    void start() {
        runScene(GamePlaySceneWedding::createScene());
        level = dynamic_cast<GamePlaySceneWedding*>(scene()->children().front().get());
        ASSERT_NE(level, nullptr);
    }
    engine::Node* part(const std::string& path) const { return level->root()->findOrNull(path); }
    // A path that leads nowhere, a node that is no sprite and a sprite without a texture all give
    // an empty string, so a wrong path shows up as a failed comparison and not as a crash.
    std::string picture(const std::string& path) const {
        auto* sprite = dynamic_cast<engine::Sprite*>(part(path));
        return sprite && sprite->texture() ? sprite->texture()->name() : "";
    }
    // Counts since the last clearEvents(), as heard() does. The file matters as well as the name,
    // because different layouts may use the same animation name: both WeddingBoy.csb and
    // WeddingBoy_2.csb have a MainAni0.
    int played(const std::string& file, const std::string& anim) const {
        int count = 0;
        for (const auto& e : events("anim", "file", file)) count += e.get("name") == anim;
        return count;
    }
    int heard(const std::string& file) const { return static_cast<int>(events("effect", "file", file).size()); }
    using GameTest::dropOn;
    // Takes the centres of both nodes as they stand before the drag begins. The using line above
    // is needed because this overload would otherwise hide the base class's version that takes
    // points.
    void dropOn(const std::string& from, const std::string& to) { dropOn(centreOf(from), centreOf(to)); }
    // Slots count from 0 within the open page, while picture numbers count from 1: slot 1 of the
    // first page gives 2.png, and slot 0 of the second page is item 3, which gives 4.png.
    Vec2 slot(int s) { return centreOf("DressUpBg/grid/slot" + std::to_string(s)); }

    // ---- the stages, played as a child would ----
    void dressInTheFirstSuit() {
        // A tap before the buttons are ready would be ignored and the picker would stay closed, so
        // the wait goes a little past that moment.
        step(kButtonsReadySec + 0.1);
        tap("DressUpBg/btn0");
        dropOn(slot(0), centreOf("DressUpBg/applyitem0"));
        step(PickCarrier::kSettleSec + 0.1);
    }
    void arrive() {
        dressInTheFirstSuit();
        tap("DressUpBg/tickbtn");
        // The sum of all the arrival's delays plus a few frames, so that the last step, offering
        // the pen, has surely run before the caller goes on.
        step(kArrival.total() + 0.07);
    }
    // Holds the pen and rubs it over the book `moves` times.
    void write(int moves, bool letGo = true) {
        // The press has to land on the pen at its home place, so the pen must be there and armed.
        // With letGo false the pen is still held on return, and the caller has to send the up
        // itself.
        down(level->kPenHome);
        for (int i = 0; i < moves; ++i) {
            stepFrames(1);
            move(kOnTheBook[i % 2]);
        }
        stepFrames(1);
        if (letGo) up(kOnTheBook[0]);
    }
    void sign() {
        arrive();
        // The first line of text gains 1 of opacity with each move on the book. 240 moves bring it
        // to 240, and the 241st completes the writing.
        write(241);
        step(kSigned.total() + 0.1);
    }
    void cut() {
        sign();
        tap("knief");
        step(kCut.total() + 0.07);
    }
    void feedBoth() {
        cut();
        // Piece 0 has to go first and its whole bite has to pass, since piece 1 cannot be picked
        // up before that. The second wait also covers the ring's close-up, which follows the last
        // bite.
        dropOn("cakeitem0", "cakedummy0");
        step(kBite.total() + 0.07);
        dropOn("cakeitem1", "cakedummy1");
        step(kBite.total() + kRingComes.total() + 0.07);
    }
};

// Stored choices count from 0 and pictures from 1, so a stored 2 gives item_0/3. Four choices
// dress five kinds of things, because the curtain's choice also picks the valance: a stored 3
// gives both item_3/4 and curtain2/4. With nothing stored, everything wears picture 1.
TEST_F(WeddingTest, TheVenueWearsTheDecorationsOfLevelThree) {
    struct Case {
        std::vector<int> stored;  // MakeUpThing0..3; empty: level 3 never finished
        std::vector<std::string> pictures;  // vase, side flower, carpet, curtain, valance
    };
    const Case cases[] = {
        {{}, {"item_0/1", "item_1/1", "item_2/1", "item_3/1", "curtain2/1"}},
        {{2, 5, 0, 3}, {"item_0/3", "item_1/6", "item_2/1", "item_3/4", "curtain2/4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.size());
        // Clears what an earlier case or test has stored. It must come before the scene is made,
        // since the level reads the choices while it is being built.
        engine::SettingsStore::instance().reset();
        for (size_t k = 0; k < c.stored.size(); ++k)
            engine::SettingsStore::instance().setInt("MakeUpThing" + std::to_string(k), c.stored[k]);
        // The venue is dressed as the level is made.
        auto made = GamePlaySceneWedding::createScene();
        // This scene is never run. The local `made` keeps it alive, so the level pointer holds
        // only until the end of this pass.
        level = dynamic_cast<GamePlaySceneWedding*>(made->children().front().get());
        ASSERT_NE(level, nullptr);
        const std::string d = "Decoration/";
        for (int v = 1; v <= 4; ++v) EXPECT_EQ(picture("DecoBg/vase" + std::to_string(v)), d + c.pictures[0] + ".png");
        EXPECT_EQ(picture("DecoBg/sideFlower1"), d + c.pictures[1] + ".png");
        EXPECT_EQ(picture("DecoBg/downCarpet"), d + c.pictures[2] + ".png");
        EXPECT_EQ(picture("DecoBg/curtain1"), d + c.pictures[3] + ".png");
        EXPECT_EQ(picture("DecoBg/curtain2"), d + c.pictures[4] + ".png");
    }
}

// The two waits straddle the moment the buttons wake: 0.1 s before it they must be deaf, 0.1 s
// after it they must answer. The second suit is used so that a level which always put on the first
// would fail.
TEST_F(WeddingTest, ASuitDroppedOnTheGroomIsPutOnAndBringsTheTick) {
    start();
    step(kButtonsReadySec - 0.1);
    EXPECT_FALSE(level->dressButtonArmed(0)) << "the buttons answer a while after the entrance";
    step(0.2);
    ASSERT_TRUE(level->dressButtonArmed(0));
    EXPECT_EQ(level->frame().camera()->scale(), 1.0f);
    EXPECT_FALSE(part("DressUpBg/tickbtn")->isVisible());

    tap("DressUpBg/btn0");
    EXPECT_TRUE(part("DressUpBg/grid")->isVisible());
    EXPECT_TRUE(level->dressItemsSelectable());
    // The second suit: it follows the finger and settles on the groom.
    dropOn(slot(1), centreOf("DressUpBg/applyitem0"));
    // From the drop until the garment has settled the scene takes no touches, and the picker
    // closes at once. The suit and the tick are checked only after the settling time.
    EXPECT_TRUE(level->sceneLocked());
    EXPECT_FALSE(part("DressUpBg/grid")->isVisible());
    step(PickCarrier::kSettleSec + 0.1);
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_FALSE(part("DressUpBg/itemMove")->isVisible());
    const std::string bones = "Boy/MainBone/";
    EXPECT_TRUE(part(bones + "BodyBone/coatupper")->isVisible());
    // The suit is more than one picture: the coat comes from Applieditem1 by number, while the
    // sleeves and legs come from the folder of the same number under Dressitem. All of them must
    // change together.
    EXPECT_EQ(picture(bones + "BodyBone/coatupper"), "BoyDressup/Applieditem1/2.png");
    EXPECT_EQ(picture(bones + "BodyBone/RightArmBone1/RightArmBone2/RightArm2"), "BoyDressup/Dressitem/2/1.png");
    EXPECT_EQ(picture(bones + "BodyBone/leftArmBone1/leftArm1"), "BoyDressup/Dressitem/2/2.png");
    EXPECT_EQ(picture(bones + "leftlegBone1/leftlegBone2/leftleg2"), "BoyDressup/Dressitem/2/6.png");
    EXPECT_EQ(played("WeddingBoy_2.csb", "MainAni0"), 1);
    EXPECT_EQ(heard("sounds/completion-sound-1.mp3"), 1);
    EXPECT_TRUE(part("DressUpBg/tickbtn")->isVisible());
    EXPECT_TRUE(level->tickArmed());
}

// A miss must leave no trace: the carried picture goes, the groom's waistcoat stays hidden and the
// tick does not come, since nothing has been put on yet.
TEST_F(WeddingTest, AGarmentLetGoOffTheGroomVanishesAndTheTickStaysAway) {
    start();
    step(kButtonsReadySec + 0.1);
    tap("DressUpBg/btn1");
    down(slot(0));
    stepFrames(1);
    move(kNowhere);
    stepFrames(1);
    up(kNowhere);
    EXPECT_FALSE(level->dressDragging());
    EXPECT_FALSE(part("DressUpBg/itemMove")->isVisible());
    EXPECT_EQ(played("WeddingHandindication.csb", "HandEmpty1"), 1);
    step(1);
    EXPECT_FALSE(part("Boy/MainBone/BodyBone/node")->isVisible());
    EXPECT_FALSE(level->tickArmed());
    EXPECT_FALSE(part("DressUpBg/tickbtn")->isVisible());
    // The picker is closed: the slot's place holds nothing until a button opens it again.
    EXPECT_FALSE(level->dressItemsSelectable());
    // The arguments are category, page and place on the page. The press point is taken from the
    // item itself, 55 units in from its origin, to prove that a closed picker does not answer
    // where its item still lies.
    down(level->picker().item(1, 0, 0)->convertToWorldSpace({55, 55}));
    EXPECT_FALSE(level->dressDragging());
    up(kNowhere);
}

// The page is shared by the categories: turned to page 1 among the suits, the picker opens the
// shoes on page 1 too. Slot 0 there is item 1 * 3 + 0 = 3, hence picture 4 on both feet, each from
// its own folder.
TEST_F(WeddingTest, ShoesOpenOnTheKeptPageAndReplaceBothShoes) {
    start();
    step(kButtonsReadySec + 0.1);
    tap("DressUpBg/btn0");
    // Drops the click that opening the picker made, so that the count below holds only what the
    // paging does.
    clearEvents();
    tap("DressUpBg/grid/girdbtn1");
    EXPECT_EQ(level->picker().currentPage, 1);
    EXPECT_EQ(heard("sounds/selection.mp3"), 0) << "paging is silent";
    EXPECT_EQ(events("effects-stop-all").size(), 1u) << "and hushes what is playing";
    tap("DressUpBg/btn2");
    EXPECT_TRUE(level->picker().item(2, 1, 0)->isVisible());
    EXPECT_FALSE(level->picker().item(2, 0, 0)->isVisible());
    dropOn(slot(0), centreOf("DressUpBg/applyitem2"));
    step(PickCarrier::kSettleSec + 0.1);
    EXPECT_EQ(level->dressItemIndex(), 3);
    const std::string legs = "Boy/MainBone/";
    EXPECT_EQ(picture(legs + "RightlegBone1/RightlegBone2/RightShoes"), "BoyDressup/Applieditem3/4.png");
    EXPECT_EQ(picture(legs + "leftlegBone1/leftlegBone2/leftShoes"), "BoyDressup/leftShoes/4.png");
    EXPECT_EQ(played("WeddingBoy_2.csb", "MainAni2"), 1);
}

TEST_F(WeddingTest, TheTickEndsTheDressUpAndTheArrivalOffersThePen) {
    start();
    dressInTheFirstSuit();
    clearEvents();
    tap("DressUpBg/tickbtn");
    EXPECT_TRUE(level->sceneLocked());
    EXPECT_FALSE(level->tickArmed());
    EXPECT_FALSE(part("DressUpBg/tickbtn")->isVisible());
    EXPECT_FALSE(part("DressUpBg/grid")->isVisible());
    // The camera button is put away by its scale, not by its visibility, so the scale is what is
    // checked: 1 during the dress-up, 0 from the tick on.
    EXPECT_EQ(level->frame().camera()->scale(), 0.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FALSE(level->dressButtonArmed(c));

    // Locked through the walk: even home does nothing.
    const double free = kArrival.cheer + kArrival.walkOut + kArrival.gateOpens + kArrival.coupleSteps + kArrival.unlock;
    // The home tap falls in the middle of the walk. The step after it stops just short of the
    // unlocking, so the unchanged screen shows that the tap was dropped, not merely delayed.
    step(2);
    tap(level->frame().home()->position());
    step(free - 2 - 0.13);
    EXPECT_EQ(screen(), "GamePlaySceneWedding");
    EXPECT_TRUE(level->sceneLocked());
    step(0.2);
    EXPECT_FALSE(level->sceneLocked()) << "free once the couple has come";
    EXPECT_EQ(part("DecoBg/Boy")->localZOrder(), 1);
    EXPECT_EQ(part("DecoBg/Girl")->localZOrder(), 1);
    EXPECT_FALSE(level->penArmed());
    // Touches come free when the couple has arrived, but the pen is armed only at the end of the
    // arrival, after the book has come in. This step covers the time between the two.
    step(kArrival.total() - free);
    EXPECT_TRUE(level->penArmed());
    EXPECT_EQ(timeline({"anim"}),
              (std::vector<std::string>{"anim:DressUpBg.RemoveButton", "anim:Wedding.csb.BoyMoveOut",
                                        "anim:DecoBg.GateOpen", "anim:DecoBg.GirlAndBoyCome",
                                        "anim:Wedding.csb.BookCome", "anim:Wedding.csb.PenAni"}));
    // The garments stay where they are: no dress-up control answers again.
    tap(Vec2(900, 470));
    EXPECT_FALSE(part("DressUpBg/grid")->isVisible());
}

// The photo is modal: while it shows, the tick beside it does not send the
// groom on (the walk would play under the photo); once the cross has closed it, the tick does.
TEST_F(WeddingTest, WhileThePhotoShowsTheTickWaits) {
    start();
    dressInTheFirstSuit();
    tap(level->frame().camera()->position());
    renderFrame();
    step(1.0);
    ASSERT_TRUE(level->frame().photoShowing());
    clearEvents();
    tap("DressUpBg/tickbtn");
    // Waits as long as a whole arrival would take, so a walk that had started under the photo,
    // even late, would have left its first animation in the events.
    step(kArrival.total());
    EXPECT_TRUE(level->tickArmed());
    EXPECT_TRUE(events("anim", "name", "RemoveButton").empty()) << "the groom went on under the photo";
    tap("frame/cross");
    EXPECT_TRUE(level->frame().home()->isVisible());
    tap("DressUpBg/tickbtn");
    EXPECT_EQ(events("anim", "name", "RemoveButton").size(), 1u);
}

// Opacity is traced through the whole test: 3 moves on the book, one off it that adds nothing, and
// one back on it make 4. Letting go keeps the 4, the next 236 moves make 240, and one more
// completes the writing.
TEST_F(WeddingTest, ThePencilSoundsOnlyOverTheBookAndWritingGoesOnAfterALetGo) {
    start();
    arrive();
    clearEvents();
    write(3, /*letGo=*/false);
    EXPECT_TRUE(level->pencilSoundOn());
    EXPECT_EQ(heard("sounds/Pencil Sounds.mp3"), 1) << "one loop for the whole stroke";
    move(kNowhere);
    EXPECT_FALSE(level->pencilSoundOn());
    EXPECT_EQ(events("effects-stop-all").size(), 1u);
    stepFrames(1);
    move(kOnTheBook[0]);
    EXPECT_EQ(heard("sounds/Pencil Sounds.mp3"), 2) << "back on the book, the pencil again";
    up(kOnTheBook[0]);
    EXPECT_FALSE(level->pencilSoundOn());
    const int reached = part("Book/text0")->opacity();
    EXPECT_EQ(reached, 4);
    EXPECT_TRUE(level->sceneLocked());
    step(LevelScene::kLockedReturnSec + 0.05);
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_EQ(part("pen")->position(), level->kPenHome);
    // The arrival's own PenAni was cleared from the events, so this one is the pen being offered
    // again after it has glided home.
    EXPECT_EQ(played("Wedding.csb", "PenAni"), 1);

    // 240 moves in all bring the first line to 240; the next one completes the writing.
    write(236, /*letGo=*/false);
    EXPECT_EQ(part("Book/text0")->opacity(), 240);
    EXPECT_TRUE(level->penDragging());
    move(kOnTheBook[1]);
    up(kOnTheBook[1]);
    EXPECT_FALSE(level->penArmed());
    // Only the first line was at 240 a move ago. Completing the writing sets all three lines to
    // full opacity at once.
    for (const char* line : {"Book/text0", "Book/text1", "Book/text2"}) EXPECT_EQ(part(line)->opacity(), 255);
    EXPECT_TRUE(level->sceneLocked());
    const double free = kSigned.cheer + kSigned.pen + kSigned.unlock;
    step(free - 0.1);
    EXPECT_TRUE(level->sceneLocked()) << "touches wait for the table";
    step(0.2);
    EXPECT_FALSE(level->sceneLocked());
    // The clock stands 0.1 s past the unlocking here. This step ends 0.1 s before the knife is
    // armed and the next one 0.1 s after it, so both sides of the moment are checked.
    step(kSigned.knife - 0.2);
    EXPECT_FALSE(level->knifeArmed());
    step(0.2);
    EXPECT_TRUE(level->knifeArmed()) << "once the table has come";
}

TEST_F(WeddingTest, TheCakeIsCutOnceAndSharedInOrder) {
    start();
    sign();
    tap("knief");
    EXPECT_FALSE(level->knifeArmed());
    tap("knief");
    EXPECT_EQ(played("Wedding.csb", "CuttingCake"), 1) << "the knife cuts once";
    EXPECT_FALSE(level->sceneLocked()) << "the cutting leaves touches free";
    // Stops 0.13 s before the end of the cutting, and the next step goes 0.07 s past it, so the
    // piece may be armed neither early nor late.
    step(kCut.total() - 0.13);
    EXPECT_FALSE(level->cakeArmed(0));
    step(0.2);
    ASSERT_TRUE(level->cakeArmed(0));

    // Piece 1 waits for piece 0.
    down(level->kCakeHome[1]);
    EXPECT_FALSE(level->cakeDragging(1));
    up(level->kCakeHome[1]);

    // Let go on the way, piece 0 glides home and can be taken again.
    dropOn(level->kCakeHome[0], kNowhere);
    EXPECT_TRUE(level->sceneLocked());
    step(LevelScene::kLockedReturnSec + 0.05);
    EXPECT_EQ(part("cakeitem0")->position(), level->kCakeHome[0]);
    EXPECT_FALSE(level->sceneLocked());
    EXPECT_TRUE(level->cakeArmed(0));

    clearEvents();
    dropOn("cakeitem0", "cakedummy0");
    EXPECT_FALSE(level->cakeArmed(0));
    EXPECT_EQ(played("Wedding.csb", "Eating0"), 1);
    step(kBite.bite + 0.07);
    EXPECT_EQ(played("WeddingGirl.csb", "Eating"), 1) << "the bride eats piece 0";
    // Together with the step before it this makes one whole bite plus 0.07 s, the moment from
    // which piece 1 can be taken.
    step(kBite.total() - kBite.bite);
    ASSERT_TRUE(level->cakeArmed(1));
    down(level->kCakeHome[0]);
    EXPECT_FALSE(level->cakeDragging(0)) << "piece 0 is eaten";
    up(level->kCakeHome[0]);

    dropOn("cakeitem1", "cakedummy1");
    step(kBite.bite + 0.07);
    EXPECT_EQ(played("WeddingBoy.csb", "MainAni0"), 1) << "the groom eats piece 1";
    // The clock already stands at the bite plus 0.07 s, so this ends 0.13 s before the ring can be
    // taken. The last 0.2 s carries it past that point.
    step(kBite.total() + kRingComes.total() - kBite.bite - 0.2);
    EXPECT_FALSE(level->ringArmed());
    step(0.2);
    EXPECT_TRUE(level->ringArmed()) << "once the table has gone";
    EXPECT_EQ(part("RingBg")->opacity(), 255);
    EXPECT_EQ(played("Wedding.csb", "RemoveTable"), 1);
}

TEST_F(WeddingTest, TheRingOnHerFingerLocksTheSceneAndOpensTheLastPopup) {
    start();
    feedBoth();
    ASSERT_TRUE(level->ringArmed());
    dropOn(level->kRingHome, kNowhere);
    step(LevelScene::kLockedReturnSec + 0.05);
    EXPECT_EQ(part("RingBg/ring")->position(), level->kRingHome);
    EXPECT_TRUE(level->ringArmed()) << "a ring let go comes back to be taken again";

    clearEvents();
    dropOn("RingBg/ring", "RingBg/ringdummy");
    EXPECT_FALSE(part("RingBg/ring")->isVisible());
    EXPECT_EQ(heard("sounds/dragging-items (1).mp3"), 1);
    EXPECT_TRUE(level->sceneLocked());
    // The ring's own sound follows about a second after the drop, unlike the drag sound, which is
    // heard at once.
    step(1.05);
    EXPECT_EQ(heard("sounds/when-wear-ring.mp3"), 1);
    clearEvents();
    tap(level->kRingHome);
    EXPECT_EQ(heard("sounds/selection.mp3"), 0) << "no touch reaches the stages any more";
    step(3.55);
    // The level makes the popup itself, so the test has to find it among the level's children by
    // its type.
    LevelUp* popup = nullptr;
    for (const auto& child : level->children())
        if (auto* p = dynamic_cast<LevelUp*>(child.get())) popup = p;
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelNumber(), 5);
    // The popup hears no touches while it presents itself. Without this wait the replay tap below
    // would be lost.
    step(1.6);
    ASSERT_TRUE(popup->isReady());
    EXPECT_TRUE(level->sceneLocked());
    EXPECT_FALSE(node("next")->isVisible()) << "only home and replay";
    EXPECT_TRUE(node("popup/Text1")->isVisible());
    tap("replay");
    step(0.6);
    EXPECT_EQ(screen(), "GamePlaySceneWedding") << "replay plays the wedding again";
    EXPECT_EQ(events("scene", "name", "GamePlaySceneMakeUp").size(), 0u);
}

// He walks out to the ceremony in what the child dressed him in, every garment of it.
TEST_F(WeddingTest, TheGroomArrivesInWhatHeWasDressedIn) {
    start();
    step(kButtonsReadySec + 0.1);
    tap("DressUpBg/btn0");
    dropOn(slot(1), centreOf("DressUpBg/applyitem0"));  // the second suit
    step(PickCarrier::kSettleSec + 0.1);
    tap("DressUpBg/btn2");
    dropOn(slot(2), centreOf("DressUpBg/applyitem2"));  // the third shoes
    step(PickCarrier::kSettleSec + 0.1);
    tap("DressUpBg/tickbtn");
    step(kArrival.total() + 0.07);
    ASSERT_TRUE(level->penArmed());
    // There are two grooms with the same bones, one in the dressing room and one at the venue. The
    // clothes are put on the first and must be found on the second.
    const std::string venue = "DecoBg/Boy/MainBone/", room = "Boy/MainBone/";
    EXPECT_EQ(picture(venue + "BodyBone/coatupper"), "BoyDressup/Applieditem1/2.png");
    EXPECT_EQ(picture(venue + "BodyBone/RightArmBone1/RightArmBone2/RightArm2"), "BoyDressup/Dressitem/2/1.png");
    EXPECT_EQ(picture(venue + "leftlegBone1/leftlegBone2/leftleg2"), "BoyDressup/Dressitem/2/6.png");
    EXPECT_EQ(picture(venue + "RightlegBone1/RightlegBone2/RightShoes"), "BoyDressup/Applieditem3/3.png");
    EXPECT_EQ(picture(venue + "leftlegBone1/leftlegBone2/leftShoes"), "BoyDressup/leftShoes/3.png");
    // No waistcoat was chosen: none at the venue either.
    EXPECT_EQ(part(venue + "BodyBone/node")->isVisible(), part(room + "BodyBone/node")->isVisible());
    // Completes the writing and then lets the signing's later steps play out, in case one of them
    // puts the groom back in his default clothes.
    write(241);
    step(12);
    EXPECT_EQ(picture(venue + "BodyBone/coatupper"), "BoyDressup/Applieditem1/2.png") << "for the rest of the level";
}

// Off the book the pencil falls silent once, not on every move.
TEST_F(WeddingTest, ThePenOffTheBookStopsTheSoundsOnce) {
    start();
    arrive();
    write(5, /*letGo=*/false);
    clearEvents();
    for (int i = 0; i < 6; ++i) {
        // Each move goes to a new point, x from 480 to 485, all of them off the book. Only the
        // first one crosses its edge, so only that one may stop the sounds.
        move(kNowhere + Vec2(static_cast<float>(i), 0));
        stepFrames(1);
    }
    EXPECT_EQ(events("effects-stop-all").size(), 1u);
    up(kNowhere);
}

}  // namespace
