#include "app/Autoplay.h"

#include <map>
#include <string>

namespace wedding {

namespace {

struct Plan {
    const char* progress;
    const char* script;  // in the input-script language
};

struct Point {
    int x, y;
};

// A finger that goes down at `from`, glides in ten moves to `to` and rubs there,
// one move a frame (1/30 s) through `rub(i)` for i below `rubMoves`; then it
// lets go at `to`.
template <class Rub>
std::string rubStroke(Point from, Point to, int rubMoves, Rub rub) {
    std::string s = "down " + std::to_string(from.x) + " " + std::to_string(from.y) + "\n";
    auto moveTo = [&s](Point p) {
        s += "wait 0.0333\nmove " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    };
    for (int i = 1; i <= 10; ++i) moveTo({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    for (int i = 0; i < rubMoves; ++i) moveTo(rub(i));
    return s + "up " + std::to_string(to.x) + " " + std::to_string(to.y) + "\n";
}

// Level 4: takes the tool from its rest point (197, 334) to a face area around
// (x, y) and rubs it to and fro, `reach` either side, a few moves more than the
// make-up needs; then lets go.
std::string rubIn(int x, int y, int reach) {
    return rubStroke({197, 334}, {x, y}, 240, [x, y, reach](int i) {
        const int phase = i % 16;
        return Point{x + (phase < 8 ? phase : 16 - phase) * reach / 4 - reach, y};
    });
}

// Level 4: each kind of make-up once, from different pages, a photo, then next.
const std::string& makeUpScript() {
    static const std::string script = std::string("# The category buttons are in after about 1 s.\nwait 1.5\n") +
        "tap @btn0\nwait 0.4\ntap @grid/up\nwait 0.4\ntap @slot2\nwait 1\n" + rubIn(440, 375, 80) +
        "wait 1.5\ntap @btn1\nwait 0.4\ntap @slot1\nwait 1.5\n" +
        "tap @btn2\nwait 0.4\ntap @slot0\nwait 1\n" + rubIn(440, 276, 24) +
        "wait 1.5\ntap @btn3\nwait 0.4\ntap @grid/up\nwait 0.4\ntap @slot3\nwait 1\n" + rubIn(440, 315, 100) +
        "wait 1.5\ntap @btn4\nwait 0.4\ntap @slot2\nwait 2\n" +
        "# Her happy dance, a photo, then on to the ceremony.\nwait 2\ntap @frameCamera\nwait 1.5\ntap @frameNext\nwait 1\n";
    return script;
}

// Level 5: the pen is taken from its place beside the register and rubbed to
// and fro over the pages, a few moves more than the writing needs; then let go.
std::string signRegister() {
    return rubStroke({599, 77}, {440, 142}, 260, [](int i) { return Point{440 + (i % 2 ? 40 : -40), 142}; });
}

// Level 5: a garment of each kind (the waistcoat from page 2), a photo, the
// tick, the register, the cake for both, the ring; the story ends at the popup.
const std::string& weddingScript() {
    static const std::string script = std::string("# The dress buttons answer 2.5 s after the fade.\nwait 3.5\n") +
        "tap @btn0\nwait 0.4\ndrag @slot1 @applyitem0 20\nwait 1.5\n" +
        "tap @btn1\nwait 0.4\ntap @girdbtn1\nwait 0.4\ndrag @slot2 @applyitem1 20\nwait 1.5\n" +
        "tap @btn2\nwait 0.4\ndrag @slot0 @applyitem2 20\nwait 1.5\n" +
        "tap @frameCamera\nwait 4\ntap @save\nwait 1\n" +
        "# The walk to the ceremony; the pen is offered 11.3 s after the tick.\ntap @tickbtn\nwait 12\n" +
        signRegister() +
        "# The knife is offered 5 s after the writing, the first piece 4.3 s after the cut.\nwait 5.5\n" +
        "tap @knief\nwait 4.8\ndrag @cakeitem0 @cakedummy0 20\nwait 3.8\ndrag @cakeitem1 @cakedummy1 20\n" +
        "# The close-up of the hands; the ring is offered 5.8 s after the groom's piece.\nwait 6.3\n" +
        "drag @ring @ringdummy 20\n# The last popup opens 4.5 s later and answers 1.5 s after that.\nwait 7\n";
    return script;
}

// One entry per screen, in story order.
const std::map<std::string, Plan>& plans() {
    static const std::map<std::string, Plan> table = {
        {"MainMenu", {"wait for the intro, press play", "wait 3\ntap @playBtn\nwait 1\n"}},
        {"GamePlaySceneShopping", {"measure, mark, cut, sew, wash, iron, colour, accessories, pay, next", R"(
# The entrance story ends by arming the tape.
wait 34
drag @tape @dummyGirl 20
wait 2.5
drag @tape @dummyGirl 20
wait 2.5
drag @tape @dummyGirl 20
wait 6
# Shirt cloth: two chalk marks, two cuts; then the lower dress cloth.
tap @chalk
wait 5
tap @chalk
wait 6
tap @scissor
wait 5
tap @scissor
wait 7
tap @chalk
wait 5
tap @chalk
wait 6
tap @scissor
wait 5
tap @scissor
wait 7
# Sewing, washing, ironing: each fills the bar in about 250 moves over the area.
tap @machine
wait 1
drag @clothStitch3 @dummyMachine 500
wait 1
drag @shower @dummyShower 400
wait 1
drag @iron @dummyShower 400
wait 2
tap @hCloth3
wait 1.5
tap @tickBtn
# Each accessory is taken from the tailor's hand once he holds it out.
wait 20
drag @leftHandBone/shoes @dummyTable 30
wait 20
drag @leftHandBone/earRings @dummyTable 30
wait 20
drag @leftHandBone/neckLace @dummyTable 30
wait 10
drag @card @dummyAtm 30
wait 3.5
tap @dummyAtm
# The level-complete popup is ready about 6 s later.
wait 7
tap @next
wait 1
)"}},
        {"GamePlaySceneBreakfast", {"shelf, batter, oven, knife, cream, stove, three toppings, a photo, next", R"(
# The cabinet opens and hints the sugar about 3 s after the fade.
wait 4
drag @CabinBg/item0 @CabinBg/dummy0 20
wait 3.5
drag @CabinBg/item1 @CabinBg/dummy1 20
wait 3.5
drag @CabinBg/item2 @CabinBg/dummy2 20
wait 3.5
drag @CabinBg/item3 @CabinBg/dummy3 20
# The batter panel slides in; each thing takes 6 to 7 s in the bowl.
wait 5
drag @CakeBg/item0 @CakeBg/dummy 20
wait 7
drag @CakeBg/item1 @CakeBg/dummy 20
wait 6.5
drag @CakeBg/item2 @CakeBg/dummy 20
wait 6.5
drag @CakeBg/item3 @CakeBg/dummy 20
wait 7.5
drag @CakeBg/item4 @CakeBg/dummy 20
wait 7.5
tap @CakeBg/item5
# Baking, then the cutting board comes in with the knife hinted.
wait 11
tap @Knief
wait 7.5
tap @Knief
wait 7.5
drag @creamBg/item0 @bowalback 20
wait 7
drag @creamBg/item1 @bowalback 20
wait 4
drag @creamBg/item2 @bowalback 20
wait 4
tap @creamBg/item3
# The stove, the piping bag, then the decoration buttons come in.
wait 19
tap @btn0
wait 0.5
drag @slot0 @applyitem0 20
wait 1.5
tap @btn1
wait 0.5
tap @girdbtn1
wait 0.5
drag @slot1 @applyitem1 20
wait 1.5
tap @btn2
wait 0.5
drag @slot2 @applyitem2 20
wait 1.5
tap @frameCamera
wait 4
tap @save
wait 1
tap @frameNext
wait 1
)"}},
        {"GamePlaySceneDecoration", {"book, flowers, music stands, plate and petals, four decorations, done, next", R"(
# The first step button pulses 4 s after the venue comes in.
wait 4.5
tap @gridBtn1
wait 1.5
tap @bookSplash/closeBook
wait 3.2
tap @page1
wait 1.5
tap @gridBtn2
wait 1.5
drag @flowerBtn1 @flowerShadow 20
wait 1.5
drag @flowerBtn2 @flowerShadow 20
wait 1.5
drag @flowerBtn3 @flowerShadow 20
wait 5.5
tap @gridBtn3
wait 2.5
drag @music1 @mdummy 20
wait 3
drag @music2 @mdummy 20
wait 3
tap @gridBtn4
wait 1.5
drag @plateBtn @plate 20
wait 3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 0.3
tap @petalsBtn
wait 3
tap @gridBtn5
wait 2
# A design other than the first in every kind; the page is kept between kinds.
tap @btn1
wait 0.5
tap @grid/up
wait 0.5
drag @slot1 @rubDum0 20
wait 1.5
tap @btn2
wait 0.5
drag @slot2 @rubDum1 20
wait 1.5
tap @btn3
wait 0.5
tap @grid/down
wait 0.5
drag @slot1 @rubDum2 20
wait 1.5
tap @btn4
wait 0.5
drag @slot2 @rubDum3 20
wait 1.5
tap @doneBtn
# The level-complete popup opens 2 s later and answers about 6 s after that.
wait 9
tap @next
wait 1
)"}},
        {"GamePlaySceneMakeUp", {"eye shadow, earrings, lipstick, blush, lenses, a photo, next",
                                 makeUpScript().c_str()}},
        {"GamePlaySceneWedding", {"dress the groom, a photo, sign, cut and share the cake, the ring; the story ends",
                                  weddingScript().c_str()}},
    };
    return table;
}

}  // namespace

std::vector<ScriptCommand> autoplayPlan(const std::string& screenName) {
    auto it = plans().find(screenName);
    if (it == plans().end()) return {};
    std::string error;
    auto script = parseScript(it->second.script, error);
    return script ? script->commands : std::vector<ScriptCommand>{};
}

std::string autoplayProgress(const std::string& screenName) {
    auto it = plans().find(screenName);
    return "autoplay: " + screenName + ": " + (it == plans().end() ? "no plan, stopping" : it->second.progress);
}

}  // namespace wedding
