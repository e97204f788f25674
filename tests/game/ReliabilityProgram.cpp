/*
 * Runs the game binary as a separate process for the reliability tests, either to completion with
 * its trace and error output collected, or in the background for the caller to signal and reap.
 * Output files go to the folder the caller passes in, for which scratch supplies empty ones.
 */
#include "game/ReliabilityProgram.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace reliability {

namespace fs = std::filesystem;

fs::path scratch(const std::string& name) {
    // Initialised once per process, so the exit handler is registered once too.
    static const fs::path root = [] {
        fs::path r = fs::temp_directory_path() / ("wedding-reliability-" + std::to_string(::getpid()));
        // The folder goes with the test process.
        std::atexit([] {
            // The error_code overload keeps a failed removal from throwing during exit. The
            // handler builds the path anew because atexit takes a function without captures.
            std::error_code ec;
            fs::remove_all(fs::temp_directory_path() / ("wedding-reliability-" + std::to_string(::getpid())), ec);
        });
        return r;
    }();
    fs::path dir = root / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

ProgramRun runWedding(const std::string& args, const fs::path& dir, const std::string& prefix) {
    std::string command = prefix + std::string(WEDDING_BINARY) + " --headless --trace " +
                          (dir / "trace.jsonl").string() + " " + args + " 2>" + (dir / "stderr.txt").string();
    ProgramRun run;
    int raw = std::system(command.c_str());
    // -1 stands for a shell that did not exit normally or could not be started.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream err;
    err << std::ifstream(dir / "stderr.txt").rdbuf();
    run.err = err.str();
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) run.trace.push_back(line);
    return run;
}

pid_t startWedding(const std::string& args, const fs::path& dir) {
    // exec replaces the shell, so the returned pid is the game's own and signals reach it. Errors
    // are appended, which keeps those of earlier runs in the same folder.
    std::string command = "exec " + std::string(WEDDING_BINARY) + " --headless " + args + " >" +
                          (dir / "stdout.txt").string() + " 2>>" + (dir / "stderr.txt").string();
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::string sanitizerReport(const std::string& err) {
    // The marks are tried in this order, so an AddressSanitizer error wins over a "runtime error:"
    // that stands earlier in the text.
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        size_t at = err.find(mark);
        if (at != std::string::npos) {
            // Widens the match to its whole line: from "a\nx: runtime error: y\nb" comes "x:
            // runtime error: y". On the first line there is no newline before it, so the start is
            // 0.
            size_t start = err.rfind('\n', at);
            start = start == std::string::npos ? 0 : start + 1;
            return err.substr(start, err.find('\n', at) - start);
        }
    }
    return "";
}

}  // namespace reliability
