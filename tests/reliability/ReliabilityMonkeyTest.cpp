// The monkey soak: `wedding --monkey` on every screen. In the sanitizer build
// (tests/reliability/sanitized-suite) the program it starts is sanitized too,
// so a crash, a sanitizer report or a leak fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "levels/Levels.h"
#include "support/Program.h"
#include "support/ScreenSoundsCheck.h"

namespace {

namespace fs = std::filesystem;
using program::ProgramRun;

// The main menu and every level of the list.
const int kScreens = 1 + static_cast<int>(levels::all().size());

// The soak's whole budget, shared by its runs (WEDDING_SOAK_EVENTS for a longer one).
long long soakEvents() {
    const char* v = std::getenv("WEDDING_SOAK_EVENTS");
    return v ? std::atoll(v) : 20000;
}

std::string monkeyArgs(long long events, int seed, int startScreen, const fs::path& dir) {
    std::string args = "--monkey " + std::to_string(events) + " --seed " + std::to_string(seed) +
                       " --data-dir " + (dir / "data").string();
    if (startScreen > 0) args += " --level " + std::to_string(startScreen);
    return args;
}

std::set<std::string> screensEntered(const ProgramRun& run) {
    const std::string mark = R"("ev":"scene","name":")";
    std::set<std::string> names;
    for (const std::string& line : run.lines)
        if (size_t at = line.find(mark); at != std::string::npos) {
            at += mark.size();
            names.insert(line.substr(at, line.find('"', at) - at));
        }
    return names;
}

// The trace with what differs between two folders taken out: the folder's
// name and the install id the desktop host draws for a new folder.
std::vector<std::string> comparable(const ProgramRun& run, const std::string& dataDir) {
    std::vector<std::string> out;
    for (std::string line : run.lines) {
        if (line.find("hostInstallId") != std::string::npos) continue;
        for (size_t at; (at = line.find(dataDir)) != std::string::npos;)
            line.replace(at, dataDir.size(), "DATA");
        out.push_back(line);
    }
    return out;
}

class MonkeySoak : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySoak, EveryScreenTakesItsShareWithoutACrashAndTheStoreStaysSane) {
    const int start = GetParam();
    const long long events = std::max(1LL, soakEvents() / kScreens);
    fs::path dir = program::scratch("soak-" + std::to_string(start));
    ProgramRun run = program::runWedding(monkeyArgs(events, 1000 + start, start, dir), dir);

    EXPECT_EQ(program::sanitizerReport(run.err), "");
    ASSERT_EQ(run.status, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    EXPECT_NE(run.err.find("monkey: " + std::to_string(events) + " events"), std::string::npos);
    if (events >= 600) {
        EXPECT_EQ(screensEntered(run).size(), size_t(kScreens));
    }
    // Whatever the monkey did, each screen's sounds stayed its own.
    const story::ScreenSoundsCheck sounds = story::checkScreenSounds(run.trace);
    EXPECT_EQ(sounds.faults, std::vector<std::string>{});

    // The store it leaves opens, nothing was moved aside, and the game's keys hold their own types.
    auto& store = engine::SettingsStore::instance();
    store.reset();
    ASSERT_TRUE(store.open((dir / "data" / "settings.db").string()));
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos) << entry.path();
    for (const char* key : {"soundState", "touchState", "exitVisible"})
        EXPECT_EQ(store.getBool(key, true), store.getBool(key, false)) << key << " is a bool";
    EXPECT_EQ(store.getInt("expertLevel", -1), 0);
    for (int category = 0; category < 4; ++category) {
        const std::string key = "MakeUpThing" + std::to_string(category);
        int choice = store.getInt(key, 0);
        EXPECT_TRUE(choice >= 0 && choice < 100) << key << " = " << choice;
        EXPECT_EQ(store.getString(key, "?"), "?") << key << " is never a string";
    }
    store.reset();
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(FromEachScreen, MonkeySoak, ::testing::Range(0, kScreens));

TEST(Monkey, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
    std::vector<std::string> traces[3];
    const int seeds[3] = {77, 77, 78};
    for (int i = 0; i < 3; ++i) {
        fs::path dir = program::scratch("same-seed-" + std::to_string(i));
        ProgramRun run = program::runWedding(monkeyArgs(600, seeds[i], 2, dir), dir);
        ASSERT_EQ(run.status, 0) << run.err;
        traces[i] = comparable(run, (dir / "data").string());
        fs::remove_all(dir);
    }
    ASSERT_GT(traces[0].size(), 100u);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_NE(traces[0], traces[2]);
}

}  // namespace
