/*
 * Builds shell command lines for the game binary, runs them and collects what they leave in a run
 * folder. One entry point waits for the end and reads the output files and the trace into a
 * ProgramRun; the other returns at once, and its caller signals and reaps the child. Arguments
 * pass through the shell unquoted, so spaces and special characters in them mean what they mean to
 * sh.
 */
#include "support/Program.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace program {

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, the same as an empty one.
std::string readFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

const fs::path& root() {
    // Never destroyed: the handler that removes it runs after the statics are gone.
    static const fs::path* const made = [] {
        // mkdtemp replaces the X's in place, so from here on `pattern` holds the real path.
        std::string pattern = (fs::temp_directory_path() / "wedding-tests-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder under " + pattern);
        // mkdtemp makes it the owner's only; a test runs the program as another user in it.
        fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
        std::atexit([] {
            // A failed test's runs stay behind to be looked at.
            if (::testing::UnitTest::GetInstance()->Failed()) {
                std::fprintf(stderr, "the programs' runs are kept in %s\n", root().c_str());
                return;
            }
            // An exception leaving an exit handler would terminate the process, hence the error
            // code.
            std::error_code ec;
            fs::remove_all(root(), ec);
        });
        return new fs::path(pattern);
    }();
    return *made;
}

}  // namespace

// Asking for a name again wipes the earlier run's files, so runs to be compared need different
// names.
fs::path scratch(const std::string& name) {
    fs::path dir = root() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<nlohmann::json> ProgramRun::of(const std::string& ev) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : trace)
        if (e["ev"] == ev) out.push_back(e);
    return out;
}

// Later events overwrite earlier ones. Strings come back without quotes, other values as JSON
// text: 3 gives "3", true gives "true".
std::string ProgramRun::lastSetting(const std::string& key) const {
    std::string value = "<unset>";
    for (const auto& e : of("setting"))
        if (e["key"] == key) value = e["value"].is_string() ? e["value"].get<std::string>() : e["value"].dump();
    return value;
}

ProgramRun runWedding(const std::string& args, const fs::path& dir, const Options& options) {
    fs::create_directories(dir);
    // The prefix is joined as it is, so it must end in a space, as "timeout -s KILL 60 " does.
    std::string command = options.prefix + std::string(WEDDING_BINARY) + (options.headless ? " --headless" : "");
    if (options.ownFiles) {
        command += " --trace " + (dir / "trace.jsonl").string();
        if (args.find("--data-dir") == std::string::npos) command += " --data-dir " + (dir / "data").string();
    }
    if (!options.script.empty()) {
        std::ofstream(dir / "input.script") << options.script;
        command += " --script " + (dir / "input.script").string();
    }
    command += " " + args + " >" + (dir / "stdout.txt").string() + " 2>" + (dir / "stderr.txt").string();
    ProgramRun run;
    const int raw = std::system(command.c_str());
    // system() returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512
    // and is decoded here.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.err = readFile(dir / "stderr.txt");
    run.out = readFile(dir / "stdout.txt");
    if (!options.ownFiles) return run;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        // Parsed before the line is moved away; a line that is not valid JSON throws.
        run.trace.push_back(nlohmann::json::parse(line));
        run.lines.push_back(std::move(line));
    }
    return run;
}

pid_t startWedding(const std::string& args, const fs::path& dir) {
    fs::create_directories(dir);
    // exec replaces the shell, so the pid returned is the game's own and a signal sent to it
    // reaches the game. Standard error is appended to, standard output starts afresh.
    std::string command = "exec " + std::string(WEDDING_BINARY) + " --headless " + args + " >" +
                          (dir / "stdout.txt").string() + " 2>>" + (dir / "stderr.txt").string();
    // If exec fails, the child must leave through _exit: a normal exit would run the inherited
    // handler and delete the parent's folders. A failed fork returns -1 to the caller.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::string sanitizerReport(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        size_t at = err.find(mark);
        if (at != std::string::npos) {
            // Widens the match to its whole line. On a last line without a newline the count is
            // huge, and substr stops at the end of the text.
            size_t start = err.rfind('\n', at);
            start = start == std::string::npos ? 0 : start + 1;
            return err.substr(start, err.find('\n', at) - start);
        }
    }
    return "";
}

std::string tail(const std::string& text, size_t n) { return text.substr(text.size() > n ? text.size() - n : 0); }

}  // namespace program
