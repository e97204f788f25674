#pragma once
// Memory of the whole story: the resident size, at its peak over the story
// played with every frame drawn, and its growth over round trips between the
// main menu and each level (scenes, pictures, sounds or listeners that stay
// behind show up here). Each runs in a process of its own (StoryBench's
// child modes), so one measure cannot inflate another.

#include <string>
#include <vector>

namespace engine {
class Display;
}

namespace bench {

// Resident memory of this process now, KiB.
long residentKiB();
// The most this program has had resident (since its exec), KiB.
long peakResidentKiB();
// Of the resident memory now, what is this process's own and not shared with others (libraries'
// code pages are), KiB.
long privateKiB();

struct RoundTrips {
    long afterFirstKiB = 0, afterLastKiB = 0;  // resident after the first trip and after the last, with the
                                               // allocator's free memory handed back (malloc_trim)
    long rawFirstKiB = 0, rawLastKiB = 0;      // the same before handing it back
    int trips = 0;
    int homeByButton = 0, homeByFallback = 0;    // how levels were left
    size_t listenersFirst = 0, listenersLast = 0;
    size_t texturesFirst = 0, texturesLast = 0;  // cached pictures, back on the main menu
    std::vector<long> allocatedKiB;              // the allocator's bytes in use after each trip (mallinfo2)
};

// The trend of `perTrip` from the second trip on (the first fills caches that then stay): the
// least-squares slope, KiB per trip.
double trendPerTrip(const std::vector<long>& perTrip);

// `trips` times: from the main menu into each level in turn and back home by its home button
// (or, if the button does not answer, the way the popup's home goes), drawing as it goes, with
// the sounds decoded and mixed. STORY_BENCH_TRIPS in the environment prints every trip.
RoundTrips runRoundTrips(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                         int trips);

// Resident memory now, split: anonymous (the heap: pictures, sounds, the game's own) and file-backed
// (libraries' pages), KiB.
struct ResidentSplit {
    long anonKiB = 0, fileKiB = 0;
};
ResidentSplit residentSplit();

// Plays the whole story drawing every frame, the sounds decoded and mixed (STORY_BENCH_TRIPS: the
// memory at each scene); returns the game seconds played, the most private memory seen and the
// split of the most resident moment between two frames.
double playStoryDrawn(engine::Display& display, const std::string& assetRoot, const std::string& dataDir,
                      long& peakPrivateKiB, ResidentSplit& atPeak);

}  // namespace bench
