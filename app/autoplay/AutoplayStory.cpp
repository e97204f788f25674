/*
 * Turns the autoplay folder into steps that can be played. loadStory reads story.txt line by line,
 * hands the text of each named plan to parsePlan and joins the resulting steps into one list per
 * visit. parsePlan in turn sends signals to parseSignal, rubs to expandRub, named waits to
 * namedWaitSeconds and other input to parseScript. The first error ends the whole load, and its
 * message carries the file and line up to the caller.
 */
#include "app/autoplay/AutoplayStory.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/autoplay/PlanTimings.h"

namespace wedding {

namespace {

// Longest time a "within" may name; exactly this value is still accepted.
constexpr double kMaxWithinSec = 3600;

// False only when the file cannot be opened. An empty file succeeds with empty text, and the
// callers refuse it later because it holds no stage or no screen.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// "... within S" at the end of an await or done line: takes it off the words.
bool takeWithin(std::vector<std::string>& words, double& sec, std::string& error) {
    sec = kDefaultWithinSec;
    // Without a "within" as the last word but one, the words stay untouched and the default time
    // stands.
    if (words.size() < 2 || words[words.size() - 2] != "within") return true;
    char* end = nullptr;
    const std::string& word = words.back();
    sec = std::strtod(word.c_str(), &end);
    // The number must use up the whole word, so "12s" fails at the "s". strtod also reads "inf"
    // and "nan", which is why the value must be finite as well.
    if (word.empty() || *end != '\0' || !std::isfinite(sec) || sec <= 0 || sec > kMaxWithinSec) {
        error = "within needs a time in seconds";
        return false;
    }
    words.resize(words.size() - 2);
    return true;
}

ScriptCommand touch(ScriptOp op, double x, double y) {
    return commandAt(op, static_cast<float>(x), static_cast<float>(y));
}

// "rub X1 Y1 X2 Y2 REACH MOVES [PERIOD]": a finger goes down at (X1, Y1), glides in ten moves to
// (X2, Y2) and rubs there to and fro, REACH either side, for MOVES moves (one a frame, PERIOD
// moves to a full stroke, 16 unless given); then it lets go at (X2, Y2). The make-up tools
// and the register's pen are worked this way.
bool expandRub(const std::vector<std::string>& words, std::vector<ScriptCommand>& out, std::string& error) {
    // Only the period has a default that counts: with seven words the loop below leaves the last
    // slot at 16.
    double v[7] = {0, 0, 0, 0, 0, 0, 16};
    bool ok = words.size() == 7 || words.size() == 8;
    // The word count is settled before the loop, so i is at most 7 and v[i - 1] stays inside the
    // array.
    for (std::size_t i = 1; ok && i < words.size(); ++i) {
        char* end = nullptr;
        v[i - 1] = std::strtod(words[i].c_str(), &end);
        ok = !words[i].empty() && *end == '\0' && std::isfinite(v[i - 1]) && std::fabs(v[i - 1]) <= 1e5;
    }
    const double reach = v[4], moves = v[5], period = v[6];
    // The casts to long further down rely on these checks. An even period of at least 2 makes half
    // a whole number no smaller than 1, and half is a divisor below.
    if (!ok || reach < 0 || moves < 0 || moves != std::floor(moves) || period < 2 ||
        period != std::floor(period) || static_cast<long>(period) % 2 != 0) {
        error = "rub needs X1 Y1 X2 Y2 REACH MOVES [PERIOD]: whole moves, an even period";
        return false;
    }
    const double fromX = v[0], fromY = v[1], toX = v[2], toY = v[3];
    // Puts a wait of about a thirtieth of a second before each move, so the moves are spread over
    // time instead of arriving together.
    auto moveTo = [&out](double x, double y) {
        ScriptCommand wait{};
        wait.op = ScriptOp::Wait;
        wait.seconds = 0.0333;
        out.push_back(wait);
        out.push_back(touch(ScriptOp::Move, x, y));
    };
    out.push_back(touch(ScriptOp::Down, fromX, fromY));
    // Truncation keeps each offset whole: for a distance of 25 the first move goes 2 along and the
    // tenth the full 25.
    for (int i = 1; i <= 10; ++i)
        moveTo(fromX + std::trunc((toX - fromX) * i / 10), fromY + std::trunc((toY - fromY) * i / 10));
    const long half = static_cast<long>(period) / 2;
    // A triangle wave around toX that starts at its left end. With reach 20 and period 16, half is
    // 8: phase 0 gives toX - 20, phase 8 gives toX + 20, and phase 12 folds back to along 4, which
    // is toX itself. With no moves the finger just glides and lifts.
    for (long i = 0; i < static_cast<long>(moves); ++i) {
        const long phase = i % static_cast<long>(period);
        const long along = phase < half ? phase : static_cast<long>(period) - phase;
        moveTo(toX - reach + std::trunc(along * 2 * reach / static_cast<double>(half)), toY);
    }
    out.push_back(touch(ScriptOp::Up, toX, toY));
    return true;
}

}  // namespace

std::vector<std::string> StoryVisit::stages() const {
    std::vector<std::string> labels;
    for (const PlanStep& s : steps)
        if (s.kind == PlanStep::Kind::Stage) labels.push_back(s.label);
    return labels;
}

// The pointer leads into visits, so it holds only while the story lives and its visits are not
// changed.
const StoryVisit* Story::firstVisit(const std::string& screen) const {
    for (const StoryVisit& v : visits)
        if (v.screen == screen) return &v;
    return nullptr;
}

// Later visits of the same screen are left out, and a screen the story does not have gives an
// empty list.
std::vector<ScriptCommand> Story::gestures(const std::string& screen) const {
    std::vector<ScriptCommand> out;
    if (const StoryVisit* v = firstVisit(screen))
        for (const PlanStep& s : v->steps)
            if (s.kind == PlanStep::Kind::Input) out.push_back(s.input);
    return out;
}

// Two flags keep the order of lines: a stage must be closed by its done before another begins, and
// signals are allowed only inside a stage. Input needs only that some stage has begun, so it may
// also stand between a done and the next stage.
std::optional<std::vector<PlanStep>> parsePlan(const std::string& name, const std::string& text,
                                               std::string& error) {
    std::vector<PlanStep> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool inStage = false;  // a stage has begun and has not had its done yet
    bool anyStage = false;
    auto fail = [&](const std::string& why) {
        error = name + ".plan line " + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::vector<std::string> words = planWords(raw);
        if (words.empty()) continue;
        PlanStep step;
        step.where = name + ".plan line " + std::to_string(lineNo);
        const std::string head = words[0];
        if (head == "stage") {
            if (inStage) return fail("a stage begins before the last one had its done line");
            // The label is the rest of the line as written.
            std::string line = raw.substr(0, raw.find('#'));
            std::size_t start = line.find_first_not_of(" \t", line.find("stage") + 5);
            // Dropping "\r" keeps a Windows line ending out of the label. If only that is left
            // after "stage", end falls before start and the line is refused.
            std::size_t end = line.find_last_not_of(" \t\r");
            if (start == std::string::npos || end < start) return fail("stage needs a label");
            step.kind = PlanStep::Kind::Stage;
            step.label = line.substr(start, end - start + 1);
            inStage = anyStage = true;
        } else if (head == "await" || head == "done") {
            if (!inStage) return fail(head + " outside a stage");
            words.erase(words.begin());
            std::string why;
            // The time has to come off first, so that parseSignal sees only the words of the
            // signal.
            if (!takeWithin(words, step.withinSec, why)) return fail(why);
            auto signal = parseSignal(words, why);
            if (!signal) return fail(why);
            step.kind = head == "await" ? PlanStep::Kind::Await : PlanStep::Kind::Done;
            step.signal = *signal;
            if (head == "done") inStage = false;
        } else {
            if (!anyStage) return fail("input before the first stage");
            std::string why;
            std::vector<ScriptCommand> input;
            if (head == "rub") {
                if (!expandRub(words, input, why)) return fail(why);
            } else if (isNamedWait(words)) {
                auto seconds = namedWaitSeconds(words, why);
                if (!seconds) return fail(why);
                ScriptCommand wait{};
                wait.op = ScriptOp::Wait;
                wait.seconds = *seconds;
                input.push_back(wait);
            } else {
                auto script = parseScript(raw, why);
                if (!script) return fail(why.substr(why.find(": ") + 2));
                input = script->commands;
            }
            // One line can give many commands, as a rub does. Each becomes a step of its own with
            // the same "where" and the plan's line number, so messages point to the line that was
            // written.
            for (ScriptCommand c : input) {
                // Plans only touch, like a child: the game's state is the game's.
                if (c.op == ScriptOp::Set) return fail("a plan never sets game state");
                c.line = lineNo;
                step.kind = PlanStep::Kind::Input;
                step.input = c;
                steps.push_back(step);
            }
            // The input steps are already in the list; going on to the push below would add the
            // last one twice.
            continue;
        }
        steps.push_back(step);
    }
    if (inStage) return fail("the last stage has no done line");
    if (!anyStage) return fail("a plan has at least one stage");
    return steps;
}

std::optional<Story> loadStory(const std::string& dir, std::string& error) {
    std::string text;
    const std::string storyPath = dir + "/story.txt";
    if (!readText(storyPath, text)) {
        error = "no story at " + storyPath;
        return std::nullopt;
    }
    Story story;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::vector<std::string> words = planWords(raw);
        if (words.empty()) continue;
        if (words.size() < 2) {
            error = "story.txt line " + std::to_string(lineNo) + ": a screen needs at least one plan";
            return std::nullopt;
        }
        StoryVisit visit;
        visit.screen = words[0];
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::string planText;
            const std::string path = dir + "/" + words[i] + ".plan";
            // A name with a slash is refused before any file is opened, so plans lie directly in
            // dir.
            if (words[i].find('/') != std::string::npos || !readText(path, planText)) {
                error = "story.txt line " + std::to_string(lineNo) + ": no plan " + path;
                return std::nullopt;
            }
            auto steps = parsePlan(words[i], planText, error);
            if (!steps) return std::nullopt;
            visit.plans.push_back(words[i]);
            // Since parsePlan accepts only plans whose last stage is closed, plans can be joined
            // end to end without a stage running from one into the next.
            visit.steps.insert(visit.steps.end(), steps->begin(), steps->end());
        }
        // A screen named on two lines gets two visits, kept in file order.
        story.visits.push_back(std::move(visit));
    }
    if (story.visits.empty()) {
        error = storyPath + " names no screen";
        return std::nullopt;
    }
    return story;
}

}  // namespace wedding
