/*
 * Fetches a URL into a temporary file beside its target and moves it into place only once the
 * whole body has arrived and passed the optional check. Creating a task opens and registers that
 * file, then hands a FileTransfer to the network thread, which appends the bytes and settles the
 * outcome. Each result, including failures found before a transfer starts, is posted to the main
 * thread. Transfers reach their Downloader only through a weak reference to Alive, so they can
 * outlive it.
 */
#include "engine/net/Downloader.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Trace.h"
#include "engine/files/TempFiles.h"
#include "engine/net/InFlight.h"
#include "engine/net/PartFiles.h"
#include "engine/net/Transfer.h"

namespace engine {

struct Downloader::Alive {
    Downloader* owner;
};

namespace {

// Runs the owner's callback on the main thread, if the owner still exists.
void deliver(net::InFlight inFlight, std::weak_ptr<Downloader::Alive> alive, DownloadTask task, int code,
             std::string message, bool logFailure = true) {
    // The closure holds the in-flight count, so the transfer still counts until its callback has
    // returned.
    MainThread::post([inFlight = std::move(inFlight), alive = std::move(alive), task = std::move(task), code,
                      message = std::move(message), logFailure] {
        if (code != 0 && logFailure)
            log("download: %s -> %s failed (%d): %s", task.requestURL.c_str(), task.storagePath.c_str(), code,
                message.c_str());
        auto a = alive.lock();
        if (!a || !a->owner) return;
        // Copies: the callback may destroy the Downloader.
        if (code == 0) {
            if (auto fn = a->owner->onTaskSuccess) fn(task);
        } else if (auto fn = a->owner->onTaskError) {
            fn(task, code, message);
        }
    });
}

// Writes into "<path>.part-XXXXXX" beside the target; renames it on success,
// removes it otherwise.
class FileTransfer : public net::Transfer {
public:
    FileTransfer(DownloadTask task, const TransferLimits& limits, std::weak_ptr<Downloader::Alive> alive, int fd,
                 std::string tempPath, Downloader::FileCheck check)
        : Transfer(task.requestURL, limits), task_(std::move(task)), alive_(std::move(alive)),
          file_(fdopen(fd, "wb")), tempPath_(std::move(tempPath)), check_(std::move(check)) {}

    // After a successful rename tempPath_ is empty and nothing is removed; a failed or dropped
    // transfer unlinks here. Unlinking before releasing keeps the path registered for
    // removeHeldParts until the file is gone.
    ~FileTransfer() override {
        if (file_) std::fclose(file_);
        if (!tempPath_.empty()) {
            ::unlink(tempPath_.c_str());
            net::releasePart(tempPath_);
        }
    }

protected:
    bool receive(const char* data, std::size_t size) override {
        if (std::fwrite(data, 1, size, file_) == size) return true;
        // Returning false makes curl report a write error; this flag lets done() report
        // kDownloadFileError instead of curl's code.
        writeFailed_ = true;
        return false;
    }

    void done(CURLcode code, long status, const std::string& error) override {
        int result = 0;
        std::string message = error;
        // Synced before the rename: a power cut must not leave an empty picture in place of the old one.
        bool closed = closeDurably(file_);
        // Keeps the destructor from closing the stream a second time.
        file_ = nullptr;
        if (writeFailed_ || !closed) {
            result = kDownloadFileError;
            message = std::string("cannot write ") + tempPath_ + ": " + std::strerror(errno);
        } else if (code != CURLE_OK) {
            result = static_cast<int>(code);
        } else if (!error.empty()) {
            // With CURLE_OK, finish() sets an error only for a status outside 200 to 299: a 404
            // gives result 404 and "HTTP status 404", and the error page never reaches the target.
            result = static_cast<int>(status);  // the server answered with an error status
        } else if (std::string refused = check_ ? check_(tempPath_, contentType()) : ""; !refused.empty()) {
            result = kDownloadRefused;
            message = refused;
        } else if (!renameDurably(tempPath_, task_.storagePath)) {
            result = kDownloadFileError;
            message = "cannot rename to " + task_.storagePath + ": " + std::strerror(errno);
        } else {
            net::releasePart(tempPath_);
            tempPath_.clear();  // it is the file now
        }
        deliver(std::move(inFlight_), alive_, task_, result, message);
    }

private:
    net::InFlight inFlight_ = net::countInFlight();
    DownloadTask task_;
    std::weak_ptr<Downloader::Alive> alive_;
    FILE* file_;
    std::string tempPath_;
    Downloader::FileCheck check_;
    bool writeFailed_ = false;
};

}  // namespace

namespace {
// Files are bigger than documents and may take longer.
TransferLimits fileLimits() {
    TransferLimits limits;
    // 8,388,608 bytes; the connect, stall and redirect limits keep their defaults.
    limits.maxBodyBytes = 8 * 1024 * 1024;
    limits.totalTimeoutSec = 120;
    return limits;
}
}  // namespace

Downloader::Downloader() : limits_(fileLimits()), alive_(std::make_shared<Alive>(Alive{this})) {}

// Results still queued find no owner and skip their callbacks. Running transfers are not cancelled
// and may still put their file in place.
Downloader::~Downloader() { alive_->owner = nullptr; }

DownloadTask Downloader::createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                                const std::string& identifier) {
    trace::emit("download", {{"url", url}, {"path", storagePath}});
    DownloadTask task{url, storagePath, identifier};
    if (url.empty() || storagePath.empty()) {
        const char* what = url.empty() ? "empty URL" : "empty path";
        log("download: %s (%s -> %s); the task fails", what, url.c_str(), storagePath.c_str());
        // The failure was logged just above, so deliver is told not to log it again.
        deliver(net::countInFlight(), alive_, task, kDownloadBadRequest, what, false);
        return task;
    }
    TempFile temp = createTempBeside(storagePath);
    if (temp.fd < 0) {
        deliver(net::countInFlight(), alive_, task, kDownloadFileError,
                "cannot create " + temp.path + ": " + std::strerror(errno));
        return task;
    }
    // Must come before the transfer starts: it may finish at once on the network thread, and a
    // hold made after its release would never be dropped.
    net::holdPart(temp.path);
    net::startTransfer(std::make_unique<FileTransfer>(task, limits_, alive_, temp.fd, temp.path, check_));
    return task;
}

}  // namespace engine
