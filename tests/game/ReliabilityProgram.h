#pragma once
// Runs the `wedding` program as a child for the reliability tests (the
// monkey soak, the kill storm): a scratch folder per process and test, the
// run's exit status, stderr and trace, and whether a sanitizer spoke.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace reliability {

struct ProgramRun {
    int status = -1;                 // exit status, -1 when killed by a signal
    std::string err;                 // stderr
    std::vector<std::string> trace;  // the trace's lines
};

// A fresh folder for `name`, only this process's.
std::filesystem::path scratch(const std::string& name);
// Runs `wedding --headless ARGS` to the end, its stderr and trace kept in `dir`;
// `prefix` goes before the program (a command that runs it as another user, say).
ProgramRun runWedding(const std::string& args, const std::filesystem::path& dir, const std::string& prefix = "");
// Starts `wedding --headless ARGS` (stdout and stderr to `dir`) without waiting; returns its pid.
pid_t startWedding(const std::string& args, const std::filesystem::path& dir);
// The first line of a sanitizer report in `err`, or "".
std::string sanitizerReport(const std::string& err);

}  // namespace reliability
