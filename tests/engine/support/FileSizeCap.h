#pragma once
// For as long as it lives, every write that grows a file past 1 KiB fails
// (EFBIG), as on a full disk. SIGXFSZ is ignored meanwhile, as it would end
// the test. Files already bigger can still be read and rewritten in place.

#include <signal.h>
#include <sys/resource.h>

namespace engine::test {

class FileSizeCap {
public:
    FileSizeCap() {
        old_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit cap = saved_;
        cap.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &cap);
    }
    ~FileSizeCap() { lift(); }
    FileSizeCap(const FileSizeCap&) = delete;
    FileSizeCap& operator=(const FileSizeCap&) = delete;
    // The disk has room again.
    void lift() {
        if (lifted_) return;
        lifted_ = true;
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, old_);
    }

private:
    rlimit saved_{};
    sighandler_t old_{};
    bool lifted_ = false;
};

}  // namespace engine::test
