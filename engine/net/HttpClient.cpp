/*
 * Sends GET requests and hands each response, its body held in memory, to the request's callback
 * on the main thread. send() starts an HttpTransfer, which gathers the body and builds the
 * response in done(); an empty URL skips the transfer, but its failure goes through the same
 * deliver().
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Trace.h"
#include "engine/net/InFlight.h"
#include "engine/net/Transfer.h"

namespace engine {
namespace {

// The request travels with its response because it owns the callback, and the in-flight token
// stays with them until that has run.
void deliver(HttpRequest request, HttpResponse response, bool logFailure, net::InFlight inFlight) {
    MainThread::post([request = std::move(request), response = std::move(response), logFailure,
                      inFlight = std::move(inFlight)] {
        if (logFailure && !response.ok)
            log("http: GET %s (%s) failed: %s", request.url.c_str(), request.tag.c_str(), response.error.c_str());
        if (request.callback) request.callback(response);
    });
}

// A GET whose body is kept in memory.
class HttpTransfer : public net::Transfer {
public:
    // The base is initialised before request_, so it reads the URL before the request is moved
    // from.
    HttpTransfer(HttpRequest request, const TransferLimits& limits)
        : Transfer(request.url, limits), request_(std::move(request)) {}

protected:
    bool receive(const char* data, std::size_t size) override {
        body_.append(data, size);
        return true;
    }

    void done(CURLcode code, long status, const std::string& error) override {
        HttpResponse response;
        // Success follows the error text, not `code` alone. Failures other than the two
        // size-related codes below still pass on whatever body arrived.
        response.ok = error.empty();
        response.status = status;
        response.tag = request_.tag;
        response.error = error;
        // Half a document over the cap is no document.
        if (code != CURLE_WRITE_ERROR && code != CURLE_FILESIZE_EXCEEDED) response.body = std::move(body_);
        // The request is moved last, after its tag has been copied into the response.
        deliver(std::move(request_), std::move(response), true, std::move(inFlight_));
    }

private:
    HttpRequest request_;
    net::InFlight inFlight_ = net::countInFlight();
    std::string body_;
};

}  // namespace

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

void HttpClient::send(HttpRequest request) {
    trace::emit("http", {{"url", request.url}, {"tag", request.tag}});
    if (request.url.empty()) {
        HttpResponse response;
        response.tag = request.tag;
        response.error = "empty URL";
        log("http: empty URL (tag %s); the request fails", response.tag.c_str());
        // False because the line above has already logged this failure.
        deliver(std::move(request), std::move(response), false, net::countInFlight());
        return;
    }
    net::startTransfer(std::make_unique<HttpTransfer>(std::move(request), limits_));
}

void HttpClient::shutdown() { net::stopNetwork(); }

}  // namespace engine
