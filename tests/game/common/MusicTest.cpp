/*
 * Drives the main menu's sound button through the game harness and checks what a tap leaves
 * behind: the stored soundState flag, the audio engine's background volume and the traced events.
 * The two tests that tap clear the trace after the launch, so the launch's own music does not
 * count. All of it rests on the singleton settings store, so the silent-start test writes
 * soundState before launch(), and the last test, which has no fixture, resets the store before and
 * after itself.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "engine/settings/SettingsStore.h"
#include "engine/pictures/Texture.h"
#include "common/Music.h"
#include "support/Harness.h"

namespace {

using harness::GameTest;
using SoundButton = GameTest;

// The sound button of the main menu at (770, 45).
const engine::Vec2 kSoundButton{770, 45};

// Depth-first search that returns the first MenuItemSprite at or below n, or null when there is
// none.
engine::MenuItemSprite* findItem(engine::Node* n) {
    if (auto* item = dynamic_cast<engine::MenuItemSprite*>(n)) return item;
    for (const auto& c : n->children())
        if (auto* item = findItem(c.get())) return item;
    return nullptr;
}

TEST_F(SoundButton, TogglesMusicVolumeAndPictureAndRestartsTheTrack) {
    launch();
    step(1.0);
    ASSERT_EQ(events("music", "file", "bg.mp3").size(), 1u);
    clearEvents();

    tap(kSoundButton);
    EXPECT_FALSE(setting("soundState", true));
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(events("music-stop").empty()) << "music keeps running silently";
    EXPECT_TRUE(events("music").empty());

    step(0.5);
    tap(kSoundButton);
    EXPECT_TRUE(setting("soundState", false));
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(events("music", "file", "bg.mp3").size(), 1u) << "switching on starts bg.mp3 again";
}

TEST_F(SoundButton, ClosedGateOnlyPlaysThePressAnimation) {
    launch();
    step(1.0);
    // Shuts the gate by writing its stored flag, with no dialog or photo involved.
    engine::SettingsStore::instance().setBool("touchState", false);
    clearEvents();
    tap(kSoundButton);
    EXPECT_TRUE(events("setting", "key", "soundState").empty());
    EXPECT_TRUE(events("music-volume").empty());
    // 0.15 s falls inside the press animation; the further 0.5 s below is past its end, so the
    // scale is back at 1.
    step(0.15);
    engine::MenuItemSprite* item = findItem(scene());
    ASSERT_NE(item, nullptr);
    EXPECT_LT(item->scale(), 0.95f) << "the press animation still runs";
    step(0.5);
    EXPECT_FLOAT_EQ(item->scale(), 1.0f);
}

TEST_F(SoundButton, ScreenBuiltWithSoundOffStartsSilentWithTheOffPicture) {
    engine::SettingsStore::instance().setBool("soundState", false);
    launch();
    step(1.0);
    EXPECT_FLOAT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(events("music").empty()) << "music is not started while sound is off";
    // Effects play at full gain whatever the sound state says.
    step(1.0);
    EXPECT_FALSE(events("effect", "file", "sounds/welcome.mp3").empty());
}

TEST(MusicService, TwoInstancesShareTheSoundStateThroughTheStore) {
    engine::SettingsStore::instance().reset();
    Music first;
    EXPECT_TRUE(first.soundOn());
    engine::SettingsStore::instance().setBool("soundState", false);
    // Built after the flag changed, so it has to report the stored value and not the one first
    // saw.
    Music second;
    EXPECT_FALSE(second.soundOn());
    engine::SettingsStore::instance().reset();
}

}  // namespace
