#pragma once
// The game in this process, the way a headless `wedding --autoplay` run has
// it: committed assets, a settings store in memory, recording audio and host,
// a fixed seed; then the story played by the autoplay, one frame per call.

#include <memory>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/input/ScriptPlayer.h"

namespace engine {
class Scene;
}

namespace bench {

// Drops everything the last game left and launches a new one: the main menu runs. With
// `realSound` the sounds are decoded and mixed by SDL_mixer (on SDL's dummy device when
// SDL_AUDIODRIVER says so), as in a window, rather than only recorded.
void launchGame(const std::string& assetRoot, const std::string& dataDir, bool realSound = false);

// The bench's name of what is on screen: the scene's screen name, or "LevelUp" while the
// level-complete popup is over it.
std::string screenOf(engine::Scene* scene);

class StoryAutoplay {
public:
    // Plays the game launchGame started, by the story's plans (autoplay/).
    StoryAutoplay();
    ~StoryAutoplay();
    StoryAutoplay(const StoryAutoplay&) = delete;
    StoryAutoplay& operator=(const StoryAutoplay&) = delete;
    // The autoplay's input due, then one frame. False (and no frame) once the story is over,
    // or broke (said on standard error).
    bool step();
    // Frames stepped since launch.
    long long frames() const { return frames_; }

private:
    void followScene();
    void answerPhotos();

    wedding::ScriptPlayer player_;
    std::unique_ptr<wedding::Autoplay> autoplay_;
    engine::Scene* lastScene_ = nullptr;
    long long frames_ = 0;
    bool over_ = false;
};

}  // namespace bench
