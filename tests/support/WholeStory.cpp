/*
 * Plays the game through once as a child process and hands each caller the same result.
 */
#include "support/WholeStory.h"

namespace story {

const WholeStory& wholeStory() {
    // Initialised on the first call; a run that failed is kept too, not retried.
    static const WholeStory played = [] {
        const std::filesystem::path dir = program::scratch("whole-story");
        return WholeStory{program::runWedding("--autoplay --strict-assets --seed 4 --shots " + (dir / "shots").string() +
                                                  " --shot-every 60",
                                              dir),
                          dir};
    }();
    return played;
}

}  // namespace story
