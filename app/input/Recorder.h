#pragma once
// Input recording (--record FILE): what a run receives, the touches, the back
// key, going to the background and back and the settings a script wrote, is
// written as an input script, with the waits between them counted in whole
// frames, so --script plays it back frame for frame to the same trace.

#include <cstdio>
#include <string>

#include "app/input/Script.h"

namespace wedding {

class Recorder {
public:
    // Records into `path` at `frameSec` per frame; check isOpen().
    Recorder(const std::string& path, double frameSec);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // False when the file could not be created.
    bool isOpen() const { return file_ != nullptr; }
    // The errno of the first write the file did not take (a full disk, /dev/full), 0 while every line
    // went in; the close counts too.
    int error() const { return error_; }
    // Writes `text` as comment lines (how to replay); the `set` lines applied before start-up follow
    // as input().
    void writeHeader(const std::string& text);
    // One input issued before the next frame: down, move, up, cancel (at a point), key back,
    // background, foreground or set.
    void input(const ScriptCommand& command);
    // Counts one frame the runner stepped.
    void afterFrame() { ++framesSinceInput_; }
    // Writes the wait up to the end of the run and closes the file.
    void finish();

    // "wait S" for `frames` frames: S is rounded down to 0.1 ms, so a replay's waits end on the same frames.
    static std::string waitLine(long long frames, double frameSec);
    // One input as a script line, with points written so that they read back to the same float.
    static std::string inputLine(const ScriptCommand& command);

private:
    void writeLine(const std::string& line);

    std::FILE* file_ = nullptr;
    int error_ = 0;
    double frameSec_;
    long long framesSinceInput_ = 0;
};

}  // namespace wedding
