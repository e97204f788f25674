/*
 * Checks the audio engine against a recording backend, which notes what it is asked to play
 * instead of sounding it. Each test calls the engine with file names as the game would, then
 * compares three views: what the engine returns, what the backend holds, and what the in-memory
 * trace lists. The engine, the file lookup and the trace are shared by the whole process, so the
 * fixture sets them up before each test and puts the mute, backend, trace recording and search
 * paths back after it. Music and effects are followed through name lookup, volume, muting, a
 * change of backend and files that arrive late.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/Missing.h"
#include "engine/base/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Packages.h"

namespace fs = std::filesystem;
using engine::AudioEngine;
using engine::RecordingBackend;

namespace {

// Asset root with a few (undecodable, but present) sound files; the
// recording backend never opens them.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("wedding-audio-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "sounds" / "updated");
        for (const char* name : {"sounds/bg.mp3", "sounds/selection.mp3", "sounds/updated/selection.mp3"})
            std::ofstream(root / name) << "x";
        auto& files = engine::FileUtils::instance();
        files.setAssetRoots({root.string()});
        files.resetSearchPaths();
        files.addSearchPath("sounds");
        auto backend = std::make_unique<RecordingBackend>();
        // The engine takes ownership with the move, so the plain pointer is taken first. It serves
        // only until a test sets another backend.
        rec = backend.get();
        audio().setBackend(std::move(backend));
        // The engine keeps its volume from one test to the next, so a test that ended at 0 would
        // otherwise leave this one silent.
        audio().setBackgroundMusicVolume(1.0f);
        engine::resetMissing();
        engine::trace::enableMemory(true);
        // Cleared last, so that the volume set above cannot show up in a test's expected trace.
        engine::trace::clearMemory();
    }
    void TearDown() override {
        // A test that fails while muted leaves early, and the mute would carry over into the next
        // test.
        audio().setMuted(false);
        audio().setBackend(std::make_unique<RecordingBackend>());
        engine::trace::enableMemory(false);
        engine::FileUtils::instance().resetSearchPaths();
        fs::remove_all(root);
    }
    static AudioEngine& audio() { return AudioEngine::instance(); }
    std::string full(const char* name) const { return (root / name).string(); }
    // The trace as "ev field=value ..." lines, leaving out logs.
    static std::vector<std::string> traced() {
        std::vector<std::string> out;
        for (const auto& e : engine::trace::memory()) {
            if (e.ev == "log") continue;
            std::string line = e.ev;
            // Fields are joined in the order they were recorded, so the expected strings pin down
            // that order as well as the values.
            for (const auto& f : e.fields) line += " " + f.key + "=" + e.get(f.key);
            out.push_back(line);
        }
        return out;
    }
    fs::path root;
    RecordingBackend* rec = nullptr;
};

}  // namespace

TEST_F(AudioEngineTest, EffectsGetDistinctNonZeroIdsAndStopOneOrAll) {
    uint32_t a = audio().playEffect("sounds/selection.mp3", false, 1.0f, 0.0f, 1.0f);
    uint32_t b = audio().playEffect("selection.mp3", true, 1.5f, -2.0f, 0.25f);  // found through "sounds"
    uint32_t c = audio().playEffect("sounds/updated/selection.mp3", false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ((std::set<uint32_t>{a, b, c}).size(), 3u);
    // 0 is what playEffect returns when nothing started, so no sounding effect may have it.
    EXPECT_EQ((std::set<uint32_t>{a, b, c}).count(0), 0u);

    const RecordingBackend::Effect* eb = rec->effect(b);
    ASSERT_NE(eb, nullptr);
    EXPECT_EQ(eb->path, full("sounds/selection.mp3"));
    EXPECT_TRUE(eb->loop);
    EXPECT_FLOAT_EQ(eb->pitch, 1.5f);
    EXPECT_FLOAT_EQ(eb->pan, -1.0f);  // clamped
    EXPECT_FLOAT_EQ(eb->gain, 0.25f);

    audio().stopEffect(b);
    EXPECT_EQ(rec->effect(b), nullptr) << "a stopped effect is forgotten";
    EXPECT_NE(rec->effect(a), nullptr);
    // Stale, unknown and zero ids change nothing.
    audio().stopEffect(b);
    audio().stopEffect(9999);
    audio().stopEffect(0);
    // Three were started and only b was stopped: a and c remain, whatever the four stop calls were
    // given.
    EXPECT_EQ(rec->playingEffectCount(), 2);

    audio().stopAllEffects();
    EXPECT_TRUE(rec->effects().empty());
    EXPECT_EQ(rec->startedEffectCount(), 3) << "what was played is still counted";
    EXPECT_NE(audio().playEffect("sounds/selection.mp3", false, 1, 0, 1), 0u);  // still plays after stop-all
}

TEST_F(AudioEngineTest, PauseAndResumeOnlyTouchLiveEffects) {
    uint32_t a = audio().playEffect("sounds/selection.mp3", true, 1, 0, 1);
    audio().pauseEffect(a);
    EXPECT_TRUE(rec->effect(a)->paused);
    // A paused effect is still held by the backend but does not count as playing.
    EXPECT_EQ(rec->playingEffectCount(), 0);
    audio().resumeEffect(a);
    EXPECT_FALSE(rec->effect(a)->paused);
    audio().stopEffect(a);
    audio().resumeEffect(a);
    audio().pauseEffect(a);
    EXPECT_EQ(rec->effect(a), nullptr) << "a stopped effect is not brought back";
}

TEST_F(AudioEngineTest, MusicRestartsFromItsStartAndVolumeKeepsItRunning) {
    audio().playBackgroundMusic("bg.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(rec->music().path, full("sounds/bg.mp3"));
    EXPECT_TRUE(rec->music().loop);

    audio().setBackgroundMusicVolume(0.0f);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());  // silent, not stopped
    EXPECT_FLOAT_EQ(rec->music().volume, 0.0f);
    // Out of range on purpose: 3.0 is brought down to 1.0, the loudest the engine keeps.
    audio().setBackgroundMusicVolume(3.0f);
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 1.0f);

    audio().playBackgroundMusic("bg.mp3", true);
    // One start for each play call, even for the same track; the two volume changes in between
    // added none.
    EXPECT_EQ(rec->music().starts, 2);
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // A new backend takes over the volume the game had set.
    audio().setBackgroundMusicVolume(0.0f);
    auto next = std::make_unique<RecordingBackend>();
    RecordingBackend* fresh = next.get();
    audio().setBackend(std::move(next));
    EXPECT_FLOAT_EQ(fresh->music().volume, 0.0f);
    // With no backend at all the engine still takes calls: no music plays, and an effect whose
    // file exists gets id 0.
    audio().setBackend(nullptr);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().playEffect("sounds/selection.mp3", false, 1, 0, 1), 0u);
}

TEST_F(AudioEngineTest, MissingOrUndecodableFilesAreReportedAndPlayNothing) {
    // Music is already running here, so the check below shows that asking for a missing track also
    // ends the one before it.
    audio().playBackgroundMusic("bg.mp3", true);
    EXPECT_EQ(audio().playEffect("sounds/nothing.mp3", false, 1, 0, 1), 0u);
    audio().playBackgroundMusic("nothing-music.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(rec->startedEffectCount(), 0);
    int missing = 0;
    for (const auto& e : engine::trace::memory())
        if (e.ev == "missing" && e.get("kind") == "sound") ++missing;
    // One for the effect and one for the music track; bg.mp3 was found and adds none.
    EXPECT_EQ(missing, 2);

    // Now the file exists but the backend refuses to play it; the caller must get 0 here too.
    rec->setFailPlays(true);
    EXPECT_EQ(audio().playEffect("sounds/selection.mp3", false, 1, 0, 1), 0u);
}

TEST_F(AudioEngineTest, TraceUsesTheNamesTheGamePassed) {
    uint32_t id = audio().playEffect("selection.mp3", true, 1, 0, 1);
    audio().stopEffect(id);
    // The only effect is already stopped, yet the call is still traced.
    audio().stopAllEffects();
    audio().playBackgroundMusic("bg.mp3", true);
    audio().setBackgroundMusicVolume(0.5f);
    audio().stopBackgroundMusic();
    const std::string sid = std::to_string(id);
    EXPECT_EQ(traced(), (std::vector<std::string>{
                            "effect file=selection.mp3 loop=true id=" + sid,
                            "effect-stop id=" + sid,
                            "effects-stop-all",
                            "music file=bg.mp3 loop=true",
                            "music-volume v=0.5",
                            "music-stop",
                        }));
}

TEST_F(AudioEngineTest, MutedNothingIsHeardAndTheGamesMusicVolumeComesBack) {
    audio().playBackgroundMusic("bg.mp3", true);
    const uint32_t looping = audio().playEffect("selection.mp3", true, 1, 0, 1);
    audio().setMuted(true);
    EXPECT_EQ(rec->effect(looping), nullptr) << "muting stops what plays";
    EXPECT_FLOAT_EQ(rec->music().volume, 0.0f);
    EXPECT_TRUE(rec->isMusicPlaying()) << "the music runs on, silent";

    // Drops the entries made so far, so the comparison below sees only the calls made while muted.
    engine::trace::clearMemory();
    EXPECT_EQ(audio().playEffect("selection.mp3", false, 1, 0, 1), 0u);
    audio().setBackgroundMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(rec->music().volume, 0.0f);
    EXPECT_FLOAT_EQ(audio().backgroundMusicVolume(), 0.5f);
    // The one counted is the looping effect from before the mute.
    EXPECT_EQ(rec->startedEffectCount(), 1) << "no effect started while muted";
    // A muted effect is still traced, with id 0, and the volume appears as the game gave it, not
    // as the 0 the backend got.
    EXPECT_EQ(traced(), (std::vector<std::string>{"effect file=selection.mp3 loop=false id=0", "music-volume v=0.5"}));

    // A backend set while muted stays silent too.
    auto fresh = std::make_unique<RecordingBackend>();
    RecordingBackend* second = fresh.get();
    audio().setBackend(std::move(fresh));
    EXPECT_FLOAT_EQ(second->music().volume, 0.0f);

    audio().setMuted(false);
    // 0.5 was set while muted and on the earlier backend: the engine kept it and hands it to the
    // current one.
    EXPECT_FLOAT_EQ(second->music().volume, 0.5f);
    EXPECT_NE(audio().playEffect("selection.mp3", false, 1, 0, 1), 0u);
}

namespace {

// Packages as the browser's loader keeps them: some files still on their way.
struct LateFiles : engine::packages::Source {
    // Full paths, compared exactly as the engine's lookup passes them.
    std::set<std::string> onTheWay;
    bool ready(const std::string&) override { return true; }
    bool coming(const std::string& path) override { return onTheWay.count(path) != 0; }
};

}  // namespace

// The music's file may come after the game asked for it (the browser fetches it
// behind the first frame): it starts when it comes, if it is still wanted then.
TEST_F(AudioEngineTest, MusicWhoseFileIsOnItsWayStartsWhenItComesIfStillWanted) {
    LateFiles late;
    engine::packages::setSource(&late);
    // The order matters: the file must exist and be off the list before its arrival is announced,
    // since the engine may start the music during that call.
    auto comes = [&](const char* name) {
        std::ofstream(root / name) << "x";
        late.onTheWay.erase(full(name));
        engine::packages::arrived();
    };
    late.onTheWay = {full("sounds/late.mp3"), full("sounds/later.mp3"), full("sounds/latest.mp3")};

    audio().playBackgroundMusic("late.mp3", true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    comes("sounds/late.mp3");
    EXPECT_EQ(rec->music().path, full("sounds/late.mp3"));
    EXPECT_TRUE(rec->music().loop);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Stopped, or another track asked for, before it came: it does not start.
    audio().playBackgroundMusic("later.mp3", false);
    audio().stopBackgroundMusic();
    comes("sounds/later.mp3");
    audio().playBackgroundMusic("latest.mp3", true);
    audio().playBackgroundMusic("bg.mp3", true);
    comes("sounds/latest.mp3");
    EXPECT_EQ(rec->music().path, full("sounds/bg.mp3"));
    // late.mp3 and bg.mp3 started once each; a start of later.mp3 or latest.mp3 would make it
    // three or more.
    EXPECT_EQ(rec->music().starts, 2);

    // On its way is not missing; a file that is not coming still is.
    audio().playBackgroundMusic("nothing.mp3", true);
    std::vector<std::string> missing;
    for (const auto& e : engine::trace::memory())
        if (e.ev == "missing") missing.push_back(e.get("name"));
    EXPECT_EQ(missing, std::vector<std::string>{"nothing.mp3"});
    // The source is a local of this test, so it must be unset before it goes out of scope.
    engine::packages::setSource(nullptr);
}
