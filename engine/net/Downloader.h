#pragma once
// Downloads files over HTTP into the writable directory. Each file is written
// to a temporary file beside it and renamed only when complete, so a failed or
// cut-off download leaves neither a partial file nor a temporary one (an older
// file at the same path stays as it was). Callbacks run on the main thread,
// are read when the result arrives, and never run once the Downloader is gone.

#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

struct DownloadTask {
    std::string requestURL;
    std::string storagePath;
    std::string identifier;
};

// onTaskError codes: libcurl's error codes (1..99), an HTTP status (300 and
// up) for a server that answered with an error, or one of these.
enum DownloadError : int {
    kDownloadBadRequest = -1,  // empty URL or path
    kDownloadFileError = -2,   // the file could not be written or renamed
    kDownloadRefused = -3,     // the file check refused what arrived (see setFileCheck)
};

class Downloader {
public:
    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Starts downloading `url` to `storagePath` and traces "download".
    DownloadTask createDownloadFileTask(const std::string& url, const std::string& storagePath,
                                        const std::string& identifier = "");
    // Limits of later tasks (files: 8 MiB, 120 s by default).
    void setLimits(const TransferLimits& limits) { limits_ = limits; }
    const TransferLimits& limits() const { return limits_; }
    // Why a finished file must not be kept ("" keeps it), asked on the network
    // thread before the rename with the file's temporary path and the
    // server's Content-Type ("" when it sent none); applies to later tasks.
    using FileCheck = std::function<std::string(const std::string& path, const std::string& contentType)>;
    void setFileCheck(FileCheck check) { check_ = std::move(check); }

    std::function<void(const DownloadTask& task)> onTaskSuccess;
    std::function<void(const DownloadTask& task, int errorCode, const std::string& message)> onTaskError;

    struct Alive;  // shared with the transfers: null once the Downloader is gone

private:
    TransferLimits limits_;
    FileCheck check_;
    std::shared_ptr<Alive> alive_;
};

}  // namespace engine
