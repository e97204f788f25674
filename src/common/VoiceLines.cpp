#include "common/VoiceLines.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/audio/AudioEngine.h"

using namespace engine;

namespace {

// Sorted, as the asset build writes it.
constexpr const char* kVoiceFiles[] = {
#include "common/VoiceFiles.inc"
};

constexpr bool sorted() {
    return std::is_sorted(std::begin(kVoiceFiles), std::end(kVoiceFiles),
                          [](std::string_view a, std::string_view b) { return a < b; });
}
static_assert(sorted(), "VoiceFiles.inc is sorted (tools/assets/list-voices writes it so)");

bool listed(std::string_view file) {
    return std::binary_search(std::begin(kVoiceFiles), std::end(kVoiceFiles), file,
                              [](std::string_view a, std::string_view b) { return a < b; });
}

// The line playing and the screen it is of.
uint32_t playing = 0;
uint64_t playingFor = 0;

}  // namespace

namespace voice {

bool isVoiceLine(const char* file) {
    if (!file) return false;
    // The main menu names its welcome by the search path "sounds" alone.
    return listed(file) || listed(std::string("sounds/") + file);
}

uint32_t play(const char* file, bool loop, uint64_t owner) {
    AudioEngine& audio = AudioEngine::instance();
    // (A line whose screen has gone, or that a stop of every effect reached, is silent already.)
    if (playing && audio.hasOwnedEffect(playing)) audio.stopEffect(playing);
    playing = audio.playEffect(file, loop, 1.0f, 0.0f, 1.0f, owner);
    audio.duckUnder(playing);
    playingFor = owner;
    return playing;
}

void screenLeaving(uint64_t owner) {
    if (!playing || playingFor != owner) return;
    AudioEngine& audio = AudioEngine::instance();
    if (audio.hasOwnedEffect(playing)) audio.stopEffect(playing);
    allStopped();
}

void allStopped() {
    playing = 0;
    playingFor = 0;
}

}  // namespace voice
