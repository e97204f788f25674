#pragma once
// Runs the `wedding` program as a child process, the way outside checks do.
// Every run's files live in a folder of this test process's own (a fresh
// mkdtemp root), so two test runs at once, from one build tree or two, never
// share a data folder, a trace or a picture.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace program {

// A fresh, empty folder `name` under this process's own temporary root. The
// root goes when the process ends, unless a test failed: then it is kept, for
// a look, and its place is printed.
std::filesystem::path scratch(const std::string& name);

struct Options {
    std::string script;  // written to DIR/input.script and played with --script
    std::string prefix;  // a command the program runs under (env, timeout, setpriv)
    bool headless = true;
    bool ownFiles = true;  // --trace DIR/trace.jsonl, and --data-dir DIR/data unless ARGS name one
};

struct ProgramRun {
    int status = -1;                 // exit status, -1 when a signal ended it
    std::string err;                 // standard error
    std::string out;                 // standard output
    std::vector<std::string> lines;  // the trace, as written
    std::vector<nlohmann::json> trace;

    // The events of one kind, in order.
    std::vector<nlohmann::json> of(const std::string& ev) const;
    // The last value written to a setting, as text ("<unset>" when none was).
    std::string lastSetting(const std::string& key) const;
};

// Runs `wedding --headless --trace DIR/trace.jsonl ARGS` to its end, with
// --data-dir DIR/data unless ARGS name a data folder of their own (with
// neither flag nor --headless when the options say so, as a command line
// under test is given); its standard output and error are kept in DIR (made
// if missing).
ProgramRun runWedding(const std::string& args, const std::filesystem::path& dir, const Options& options = {});
// Starts `wedding --headless ARGS` (standard output and error to DIR) without
// waiting; returns its pid.
pid_t startWedding(const std::string& args, const std::filesystem::path& dir);
// The first line of a sanitizer report in `err`, or "".
std::string sanitizerReport(const std::string& err);
// The last `n` bytes of a text, for a failure message.
std::string tail(const std::string& text, size_t n = 2000);

}  // namespace program
