#pragma once
// What the log says of the settings file taking writes or not (internal).
// Every change is told once, as it happens: a failure, the recovery after
// it, a failure again. A file that keeps changing (a full disk where each
// closed connection gives SQLite back the room its WAL held, so the next
// write fits and a later one fails) is told so for its first kLines changes
// of a run; the next change gets one line saying it keeps changing and what
// it is now, and the changes after it are only counted: the close sums them
// up in one line, with what the file was left in.

#include <string>

namespace engine::settings {

class SaveStateLog {
public:
    static constexpr int kLines = 8;

    // A run with `path` begins; `saving`: its file takes writes. When it does
    // not, the open has already said why, and that line counts as the first.
    void start(const std::string& path, bool saving);
    // A write failed for `why`. Nothing is said when the file was not
    // taking writes anyway.
    void failed(const std::string& why);
    // The file took writes again, and every value in memory is saved.
    void recovered();
    // The caller has said in a line of its own that the file now takes
    // writes or not (a damaged file replaced, or not).
    void said(bool saving);
    // The run ends: one line sums up the changes that were only counted.
    void finish();

private:
    void change(bool saving, const std::string& why);
    // What the file is now, for the line that says it keeps changing.
    std::string now() const;
    std::string path_;
    bool saving_ = true;
    std::string why_;  // of the last failure
    int told_ = 0;
    bool capped_ = false;
    int untoldFailures_ = 0;
    int untoldRecoveries_ = 0;
};

}  // namespace engine::settings
