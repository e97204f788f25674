#pragma once
// HTTP GET on libcurl, off the main thread; every result comes back on the
// main thread (through MainThread, drained each frame). Only http and https,
// at most 5 redirects, a cap on the body and time limits on every transfer.
// Requests carry nothing that identifies the device or the player.

#include <cstddef>
#include <functional>
#include <string>

namespace engine {

// Limits of one transfer, read when it starts.
struct TransferLimits {
    double connectTimeoutSec = 4;
    double totalTimeoutSec = 30;      // whole transfer, redirects included
    long stallSec = 15;               // fewer than 1 byte a second for this long ends it
    std::size_t maxBodyBytes = 256 * 1024;
    long maxRedirects = 5;
};

struct HttpResponse {
    bool ok = false;      // transfer complete with a 2xx status
    long status = 0;      // last HTTP status, 0 when no answer came
    std::string body;     // as received (also for error statuses); empty when over the cap
    std::string tag;      // the request's tag
    std::string error;    // why it failed ("" when ok)
};

struct HttpRequest {
    std::string url;
    std::string tag;
    std::function<void(const HttpResponse&)> callback;  // runs on the main thread
};

class HttpClient {
public:
    static HttpClient& instance();

    // Starts a GET and traces "http"; an empty URL fails at once (still answered on the main thread).
    void send(HttpRequest request);
    // Connect time-out of later requests, in seconds (default 4).
    void setTimeoutForConnect(double sec) { limits_.connectTimeoutSec = sec; }
    // All limits of later requests (documents: 256 KiB body by default).
    void setLimits(const TransferLimits& limits) { limits_ = limits; }
    const TransferLimits& limits() const { return limits_; }
    // Cancels every transfer in flight (requests and downloads, no callback
    // runs for them) and joins the network thread, within about a second.
    // A later send starts it again.
    void shutdown();

private:
    HttpClient() = default;
    TransferLimits limits_;
};

}  // namespace engine
