/*
 * Turns an appended plan into progress lines, one per stage, each due once the player has taken
 * that stage's first command. autoplayStages searches the plan for each stage's first touch and
 * keeps its index; planAppended records where the plan begins in the run of all commands appended
 * so far; linesDue adds the two and compares the sum with the number of commands the player has
 * taken. The counts agree only while each append to the player is also reported through
 * planAppended, in the same order.
 */
#include "app/AutoplayProgress.h"

#include <cstdio>
#include <map>

namespace wedding {

namespace {

struct StageMark {
    const char* label;
    // "@node" for the first command that touches that node, "down" for the first bare press,
    // "" for once the whole plan has been played.
    const char* firstTouch;
};

// The marks of a screen must stand in the order its plan touches them, because autoplayStages only
// searches forward. A screen without an entry, such as MainMenu, gets no stage lines.
const std::map<std::string, std::vector<StageMark>>& stageTable() {
    static const std::map<std::string, std::vector<StageMark>> table = {
        {"GamePlaySceneShopping",
         {{"measure the bride", "@tape"},
          {"mark with chalk", "@chalk"},
          {"cut", "@scissor"},
          {"sew", "@machine"},
          {"wash", "@shower"},
          {"iron", "@iron"},
          {"colour the dress", "@hCloth3"},
          {"shoes, earrings, necklace", "@leftHandBone/shoes"},
          {"pay", "@card"},
          {"level-complete popup: next", "@next"}}},
        {"GamePlaySceneBreakfast",
         {{"the shelf", "@CabinBg/item0"},
          {"the batter", "@CakeBg/item0"},
          {"the oven", "@CakeBg/item5"},
          {"the knife", "@Knief"},
          {"the cream", "@creamBg/item0"},
          {"the stove", "@creamBg/item3"},
          {"three toppings", "@btn0"},
          {"a photo", "@frameCamera"},
          {"next", "@frameNext"}}},
        {"GamePlaySceneDecoration",
         {{"the guest book", "@gridBtn1"},
          {"flowers", "@gridBtn2"},
          {"music stands", "@gridBtn3"},
          {"plate and petals", "@gridBtn4"},
          {"four decorations", "@gridBtn5"},
          {"done", "@doneBtn"},
          {"level-complete popup: next", "@next"}}},
        {"GamePlaySceneMakeUp",
         {{"eye shadow", "@btn0"},
          {"earrings", "@btn1"},
          {"lipstick", "@btn2"},
          {"blush", "@btn3"},
          {"lenses", "@btn4"},
          {"a photo", "@frameCamera"},
          {"next", "@frameNext"}}},
        {"GamePlaySceneWedding",
         {{"dress the groom", "@btn0"},
          {"a photo", "@frameCamera"},
          {"the walk to the ceremony", "@tickbtn"},
          {"sign the register", "down"},
          {"cut the cake", "@knief"},
          {"share the cake", "@cakeitem0"},
          {"the ring", "@ring"},
          {"the last popup: the story is over", ""}}},
    };
    return table;
}

// A "down" mark matches a press at bare coordinates only; a press on a node needs that node's "@"
// mark. The path must be equal as a whole, and only the command's first point is compared, so a
// drag that ends on the node does not count.
bool touches(const ScriptCommand& c, const std::string& mark) {
    if (mark == "down") return c.op == ScriptOp::Down && c.a.nodePath.empty();
    if (mark.size() < 2 || mark[0] != '@') return false;
    const std::string path = mark.substr(1);
    return c.op != ScriptOp::Wait && c.op != ScriptOp::Set && c.a.nodePath == path;
}

}  // namespace

int storyLevel(const std::string& screenName) {
    static const std::map<std::string, int> levels = {{"GamePlaySceneShopping", 1},   {"GamePlaySceneBreakfast", 2},
                                                      {"GamePlaySceneDecoration", 3}, {"GamePlaySceneMakeUp", 4},
                                                      {"GamePlaySceneWedding", 5}};
    auto it = levels.find(screenName);
    return it == levels.end() ? 0 : it->second;
}

std::vector<AutoplayStage> autoplayStages(const std::string& screenName, const std::vector<ScriptCommand>& plan) {
    std::vector<AutoplayStage> out;
    auto it = stageTable().find(screenName);
    if (it == stageTable().end() || plan.empty()) return out;
    // The search resumes after the last match, so a node touched again later is not taken for an
    // earlier stage. With the commands wait, drag @tape, wait, tap @chalk, the tape stage gets
    // index 1, the search goes on from 2 and the chalk stage gets 3. A mark that is not found
    // leaves the position alone, so the stages after it can still be found.
    std::size_t from = 0;
    for (const StageMark& mark : it->second) {
        if (!*mark.firstTouch) {
            out.push_back({mark.label, plan.size()});
            continue;
        }
        for (std::size_t i = from; i < plan.size(); ++i) {
            if (touches(plan[i], mark.firstTouch)) {
                out.push_back({mark.label, i});
                from = i + 1;
                break;
            }
        }
    }
    return out;
}

// The base is taken before the total grows: with 40 commands appended earlier and a plan of 25,
// the base becomes 40 and the total 65. Stages of the previous plan that were not yet reported are
// dropped here.
void AutoplayProgress::planAppended(const std::string& screenName, const std::vector<ScriptCommand>& plan) {
    screen_ = screenName;
    stages_ = autoplayStages(screenName, plan);
    next_ = 0;
    planBase_ = appendedTotal_;
    appendedTotal_ += plan.size();
}

std::vector<std::string> AutoplayProgress::linesDue(const ScriptPlayer& player, double gameTimeSec) {
    std::vector<std::string> lines;
    // With 65 commands appended and 20 left, 45 have been taken. On a base of 40, a stage at index
    // 4 has then begun (45 > 44), while one at index 5 has not. The subtraction is unsigned, so
    // the player may never hold more commands than were counted here.
    const std::size_t started = appendedTotal_ - player.commandsLeft();
    // Several stages can come due in one call. The first one that has not begun ends the loop, as
    // the later ones cannot have begun before it.
    while (next_ < stages_.size()) {
        const AutoplayStage& stage = stages_[next_];
        // An empty queue is not enough for the closing stage; the player must also report that it
        // has finished.
        const bool planPlayed = started == appendedTotal_ && player.finished();
        // A command has begun once the player took it off its queue.
        const bool begun = planBase_ + stage.firstCommand < appendedTotal_ ? started > planBase_ + stage.firstCommand
                                                                           : planPlayed;
        if (!begun) break;
        // The label is joined on as a string below, so the fixed buffer can only shorten the
        // screen name and the stage numbers.
        char head[160];
        std::snprintf(head, sizeof head, "autoplay: level %d %s, stage %zu/%zu: ", storyLevel(screen_),
                      screen_.c_str(), next_ + 1, stages_.size());
        char tail[48];
        std::snprintf(tail, sizeof tail, " (t %.1f s)", gameTimeSec);
        lines.push_back(head + stage.label + tail);
        ++next_;
    }
    return lines;
}

}  // namespace wedding
