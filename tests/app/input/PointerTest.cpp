/*
 * Plays made-up SDL finger events through one Pointer and compares the game touches it returns
 * with expected text. Each table row becomes a test: its fingers go through touches(), which
 * builds the SDL events, and line() turns every touch that comes back into a short string. The
 * order and times of the events matter, because the Pointer remembers which finger it holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/input/Pointer.h"
#include "engine/render/Display.h"

using wedding::Pointer;
using wedding::ScriptOp;

namespace {

// A finger's event at a design point (origin bottom left) at SDL's time `ms`.
struct Finger {
    Uint32 type;
    SDL_FingerID id;
    float x, y;
    Uint32 ms;
};

// Rounding to whole units hides the small float error of turning a point into a fraction and back.
// Any phase other than the three named prints as "cancel".
std::string line(const wedding::PointerTouch& t) {
    const char* name = t.phase == ScriptOp::Down ? "down"
                       : t.phase == ScriptOp::Move ? "move"
                       : t.phase == ScriptOp::Up   ? "up"
                                                   : "cancel";
    return std::string(name) + " " + std::to_string(std::lround(t.point.x)) + " " +
           std::to_string(std::lround(t.point.y));
}

// The game's touches from the fingers' events, on a surface of the design size (no window: a
// finger's fraction is of the surface, one pixel to a unit).
std::vector<std::string> touches(const std::vector<Finger>& fingers) {
    auto display = engine::Display::createSoftware(960, 640);
    Pointer pointer;
    std::vector<std::string> out;
    for (const Finger& f : fingers) {
        SDL_Event e{};
        e.type = f.type;
        e.tfinger.type = f.type;
        e.tfinger.timestamp = f.ms;
        e.tfinger.fingerId = f.id;
        e.tfinger.x = f.x / 960;
        // SDL measures y from the top, so a design y of 100 becomes 1 - 100/640 = 0.84375.
        e.tfinger.y = 1 - f.y / 640;
        // One event can give no touch (an ignored finger) or several: a takeover gives the held
        // finger's cancel, then the new finger's down.
        for (const auto& t : pointer.touch(e, *display)) out.push_back(line(t));
    }
    return out;
}

constexpr Uint32 kDown = SDL_FINGERDOWN, kMove = SDL_FINGERMOTION, kUp = SDL_FINGERUP;

}  // namespace

struct RestCase {
    const char* what;
    std::vector<Finger> fingers;
    std::vector<std::string> touches;
};

class PointerRest : public testing::TestWithParam<RestCase> {};

TEST_P(PointerRest, GivesTheTouchToANewFingerOnlyWhenTheHeldOneRests) {
    EXPECT_EQ(touches(GetParam().fingers), GetParam().touches) << GetParam().what;
}

// The times sit on both sides of the rest limit. In the last case the drag's last move is at 300,
// so a finger at 700 (400 ms later) is ignored and one at 810 (510 ms later) takes over. In the
// first case the move of 4 and 2 units at 300 doesn't restart the rest, so the tap at 700 wins.
INSTANTIATE_TEST_SUITE_P(
    Fingers, PointerRest,
    testing::Values(
        RestCase{"a palm rests (it trembles a little); a tap elsewhere takes over, the palm's moves and lift "
                 "are ignored",
                 {{kDown, 1, 100, 100, 0}, {kMove, 1, 104, 102, 300}, {kDown, 2, 700, 500, 700},
                  {kMove, 1, 200, 200, 750}, {kUp, 2, 700, 500, 800}, {kUp, 1, 200, 200, 900}},
                 {"down 100 100", "move 104 102", "cancel 104 102", "down 700 500", "up 700 500"}},
        RestCase{"two fingers nearly at once: the second is ignored",
                 {{kDown, 1, 100, 100, 0}, {kDown, 2, 700, 500, 200}, {kUp, 2, 700, 500, 300},
                  {kUp, 1, 100, 100, 400}},
                 {"down 100 100", "up 100 100"}},
        RestCase{"a drag keeps its touch while it moves; stopped for a while, it rests",
                 {{kDown, 1, 100, 100, 0}, {kMove, 1, 160, 100, 300}, {kDown, 2, 700, 500, 700},
                  {kUp, 2, 700, 500, 750}, {kDown, 3, 600, 400, 810}, {kUp, 3, 600, 400, 900}},
                 {"down 100 100", "move 160 100", "cancel 160 100", "down 600 400", "up 600 400"}}),
    [](const testing::TestParamInfo<RestCase>& info) { return "Case" + std::to_string(info.index); });
