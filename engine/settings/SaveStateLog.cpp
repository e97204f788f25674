/*
 * Bounds what the log says when a settings file keeps failing and recovering. Both failed and
 * recovered go through change, which ignores repeats of the current state; finish reports what was
 * only counted and resets everything.
 */
#include "engine/settings/SaveStateLog.h"

#include "engine/base/Log.h"

namespace engine::settings {

void SaveStateLog::start(const std::string& path, bool saving) {
    *this = SaveStateLog();
    path_ = path;
    saving_ = saving;
    // A file that starts unwritable has used one line, leaving seven for later changes.
    told_ = saving ? 0 : 1;
}

void SaveStateLog::failed(const std::string& why) { change(false, why); }

void SaveStateLog::recovered() { change(true, {}); }

void SaveStateLog::change(bool saving, const std::string& why) {
    if (saving == saving_) return;
    saving_ = saving;
    if (!saving) why_ = why;
    // From a writable start, changes 1 to 8 are told, the 9th gets the capping line, and the 10th
    // onwards are counted.
    if (told_ < kLines) {
        ++told_;
        if (saving)
            log("settings: %s takes writes again; every value saved", path_.c_str());
        else
            log("settings: cannot write %s (%s); playing on without saving, trying again at the next change",
                path_.c_str(), why.c_str());
    } else if (!capped_) {
        capped_ = true;
        log("settings: %s keeps failing and taking writes again; now it %s; its next changes are only counted, until "
            "the game quits", path_.c_str(), now().c_str());
    } else {
        ++(saving ? untoldRecoveries_ : untoldFailures_);
    }
}

void SaveStateLog::said(bool saving) {
    // Recorded here so that a later report of the same state stays silent.
    saving_ = saving;
    ++told_;
}

std::string SaveStateLog::now() const {
    return saving_ ? "takes writes" : "cannot be written (" + why_ + ")";
}

void SaveStateLog::finish() {
    // After exactly nine changes both counts are zero: no summary.
    if (untoldFailures_ + untoldRecoveries_ > 0) {
        const std::string atTheClose =
            saving_ ? "every value was saved"
                    : "it could not be written (" + why_ + "): what changed after its last failure is not saved";
        log("settings: %s failed %d more times and took writes again %d more times; at the close %s", path_.c_str(),
            untoldFailures_, untoldRecoveries_, atTheClose.c_str());
    }
    *this = SaveStateLog();
}

}  // namespace engine::settings
