#pragma once
// One transfer on the network thread (internal): owns its curl handle, sets
// the options every transfer shares and enforces the body cap as bytes come.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine::net {

struct CurlLibrary;

class Transfer {
public:
    Transfer(const std::string& url, const TransferLimits& limits);
    virtual ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Null when libcurl could not be loaded.
    CURL* easy() const { return easy_; }
    // Network thread: the transfer ended with `code`; hands its result to the main thread.
    void finish(CURLcode code);
    // Network thread: dropped by shutdown; cleans up, delivers nothing.
    virtual void cancelled() {}

protected:
    // Network thread: the next bytes of the body; false aborts the transfer.
    virtual bool receive(const char* data, std::size_t size) = 0;
    // Network thread: the outcome (`error` is "" when the transfer and its status were fine).
    virtual void done(CURLcode code, long status, const std::string& error) = 0;
    // The server's Content-Type, "" when none.
    std::string contentType() const;

private:
#ifdef __EMSCRIPTEN__
    // The browser build runs transfers on fetch (engine/net/web/FetchTransfer.cpp), which starts them from these.
    friend struct FetchAccess;
    std::string url_;
    TransferLimits limits_;
    std::string contentType_;
#else
    const CurlLibrary* curl_;  // null when libcurl could not be loaded
#endif
    static std::size_t onWrite(char* data, std::size_t size, std::size_t count, void* self);
    CURL* easy_ = nullptr;
    std::size_t maxBodyBytes_;
    std::size_t received_ = 0;
    bool overCap_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

// Hands a transfer to the network thread (starting the thread if needed).
void startTransfer(std::unique_ptr<Transfer> transfer);
// Cancels every transfer and joins the network thread (gives up after about a second).
void stopNetwork();

}  // namespace engine::net
