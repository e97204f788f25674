/*
 * Turns the command line into an Options value. Each option is bound to a field of one local
 * Options, so parsing fills the fields in place and an option not given leaves its default.
 * Validators refuse bad values during the parse, and their messages surface as parse errors, which
 * become one line on stderr and a usage status.
 */
#include "app/run/Options.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>

#include "app/run/Program.h"

#include "engine/files/FileUtils.h"
#include "levels/Levels.h"

namespace wedding {

namespace {

// A number of seconds a run can reach: NaN never compares as reached, and inf never comes.
const CLI::Validator kFiniteSeconds(
    [](std::string& text) {
        // An empty result accepts the text, and any other is the error shown. "2.5" and "0" pass;
        // "-1", "inf" and "abc" are refused.
        double v = 0;
        if (!CLI::detail::lexical_cast(text, v) || !std::isfinite(v) || v < 0)
            return "a number of seconds, 0 or more, is wanted (not " + text + ")";
        return std::string();
    },
    "SECONDS");

// A count of events: the parser's own positive check names its range up to DBL_MAX, 300 digits long.
const CLI::Validator kPositiveCount(
    [](std::string& text) {
        // Zero is refused as well, because a monkeyEvents of 0 means that no monkey runs.
        long long v = 0;
        if (!CLI::detail::lexical_cast(text, v) || v < 1) return "a number of events, 1 or more, is wanted (not " + text + ")";
        return std::string();
    },
    "POSITIVE");

// The parser's message as one line (some hold line breaks).
std::string oneLine(std::string text) {
    // Each break becomes a space, then the spaces at the end go: "a\nb\n" comes out as "a b".
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// exitCode is written just when nullopt is returned; with a value returned, the caller's own stays
// as it was.
std::optional<Options> parseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Wedding Story: a children's story game about a wedding."};
    // Parents and packagers look here for where the game keeps what it writes.
    cli.footer("Player data (the settings store settings.db, the photo GalleryImageName.png, the photo album\n"
               "album/, downloaded promotion pictures) is kept in " + engine::FileUtils::defaultWritablePath() +
               "\n($XDG_DATA_HOME/wedding, else ~/.local/share/wedding) unless --data-dir names another folder.");
    cli.add_flag("--headless", o.headless, "Run without a window, on virtual time, as fast as possible");
    cli.add_option("--data-dir", o.dataDir, "Writable directory (settings, photos, downloads)");
    cli.add_option("--assets", o.assetsDir, "Asset root directory");
    cli.add_option("--script", o.scriptFile, "Input script to play (see README)")->check(CLI::ExistingFile);
    cli.add_option("--record", o.recordFile, "Write what the player does as an input script (replay with --script)");
    cli.add_option("--trace", o.traceFile, "Write the JSON-lines event trace to this file");
    // Left empty when not given, so a recording's header names a seed only if one was chosen,
    // while the engine falls back to 1.
    cli.add_option("--seed", o.seed, "Seed for the game's random generator (default 1)");
    cli.add_flag("--strict-assets", o.strictAssets, "Fail the run on any missing asset");
    // 0 is accepted and equals leaving the option out: no time limit, so it does not count as an
    // end for a headless run.
    cli.add_option("--seconds", o.seconds, "Stop after this many game seconds")->check(kFiniteSeconds);
    cli.add_option("--shots", o.shotsDir, "Write rendered frames as PNG files into this directory");
    cli.add_option("--shot-every", o.shotEverySec, "Seconds of game time between two shots")->check(kFiniteSeconds);
    // The excluded option is looked up by name, so --script has to be added before this line, and
    // both before --monkey.
    cli.add_flag("--autoplay", o.autoplay, "Play the story like a player would")->excludes("--script");
    cli.add_option("--plans", o.plansDir, "The autoplay's plan folder (default: autoplay/ beside the assets)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--monkey", o.monkeyEvents, "Play N random events over every screen (same --seed, same run)")
        ->check(kPositiveCount)
        ->excludes("--autoplay")
        ->excludes("--script");
    cli.add_flag("--demo", o.demo, "Run the engine's small demo scene instead of the game");
    // The range starts at 1, which keeps startLevel 0 free to mean the main menu.
    const int lastLevel = static_cast<int>(levels::all().size());
    cli.add_option("--level", o.startLevel,
                   "Start the story at this level (1-" + std::to_string(lastLevel) + ") instead of the main menu")
        ->check(CLI::Range(1, lastLevel));
    cli.add_option("--promo-server", o.promoServer, "Base address of the promotion server");
    cli.add_option("--more-apps-url", o.moreAppsUrl, "Address of the more-apps document");
    cli.add_option("--java-host", o.javaHost, "Class path of a Java host to call over JNI in a JVM started here");
    // Dots work too: installHost turns org.example.Activity into org/example/Activity.
    cli.add_option("--host-class", o.hostClass, "The host class the game calls (org/example/Activity)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help prints the options and succeeds; every usage error is status 2, as the README says.
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            exitCode = cli.exit(e);
        } else {
            std::fprintf(stderr, "wedding: %s (--help lists the options)\n", oneLine(e.what()).c_str());
            exitCode = kExitUsage;
        }
        return std::nullopt;
    }
    return o;
}

}  // namespace wedding
