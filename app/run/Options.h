#pragma once
// Command-line options of the `wedding` program.

#include <optional>
#include <string>

namespace wedding {

struct Options {
    bool headless = false;
    std::string dataDir;      // writable directory ("" = the desktop default)
    std::string assetsDir;    // asset root ("" = found next to the program)
    std::string scriptFile;   // input script (headless and window)
    std::string recordFile;   // write the run's input as an input script here
    std::string traceFile;    // JSON-lines event trace
    std::optional<unsigned> seed;
    bool strictAssets = false;
    double seconds = 0;       // stop after this much game time (0 = no limit)
    std::string shotsDir;     // write rendered frames here
    double shotEverySec = 0;  // ... every S game seconds and at every scene change
    bool autoplay = false;
    std::string plansDir;     // the autoplay's plan folder ("" = found beside the assets)
    long long monkeyEvents = 0;  // play this many random events (0 = no monkey)
    bool demo = false;        // the engine's demo scene instead of the game
    int startLevel = 0;       // start the story at this level (1..5) instead of the main menu
    std::string promoServer;  // base address of the promotion server
    std::string moreAppsUrl;  // address of the more-apps document
    std::string javaHost;     // class path of a Java host: start a JVM and call it over JNI
    std::string hostClass;    // the host class ("org/example/Activity"; "" = the bridge's default)
};

// Parses argv. Returns nullopt when the program should exit at once with
// `exitCode` (after --help, or on a usage error, which is printed).
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode);

}  // namespace wedding
