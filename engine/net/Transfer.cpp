#include "engine/net/Transfer.h"

#include <cstdio>

#include "engine/base/Identity.h"
#include "engine/net/CurlLibrary.h"

namespace engine::net {
namespace {

long millis(double sec) { return sec > 0 ? static_cast<long>(sec * 1000.0 + 0.5) : 0; }

}  // namespace

Transfer::Transfer(const std::string& url, const TransferLimits& limits)
    : curl_(curlLibrary()), easy_(curl_ ? curl_->easy_init() : nullptr), maxBodyBytes_(limits.maxBodyBytes) {
    if (!easy_) return;  // startTransfer fails it
    curl_->easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_->easy_setopt(easy_, CURLOPT_PRIVATE, this);
    // Signals would reach the game's own threads; time-outs work without them.
    curl_->easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Never file://, ftp:// and the like, not even through a redirect.
    curl_->easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy_, CURLOPT_MAXREDIRS, limits.maxRedirects);
    // The cap is checked twice: against the announced length here, and
    // against what actually arrives in onWrite (chunked or lying servers).
    curl_->easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_->easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, millis(limits.connectTimeoutSec));
    curl_->easy_setopt(easy_, CURLOPT_TIMEOUT_MS, millis(limits.totalTimeoutSec));
    curl_->easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_->easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, limits.stallSec);
    curl_->easy_setopt(easy_, CURLOPT_USERAGENT, identity().userAgent.c_str());
    curl_->easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::onWrite);
    curl_->easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_->easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
}

Transfer::~Transfer() {
    if (easy_) curl_->easy_cleanup(easy_);
}

std::size_t Transfer::onWrite(char* data, std::size_t size, std::size_t count, void* selfPtr) {
    auto* self = static_cast<Transfer*>(selfPtr);
    std::size_t n = size * count;
    if (self->received_ + n > self->maxBodyBytes_) {
        self->overCap_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    self->received_ += n;
    return self->receive(data, n) ? n : 0;
}

void Transfer::finish(CURLcode code) {
    long status = 0;
    if (easy_) curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        error = "body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    } else if (code != CURLE_OK) {
        error = errorText_[0] ? errorText_ : curl_ ? curl_->easy_strerror(code) : "libcurl is missing";
    } else if (status < 200 || status > 299) {
        error = "HTTP status " + std::to_string(status);
    }
    done(code, status, error);
}

std::string Transfer::contentType() const {
    char* type = nullptr;
    if (easy_) curl_->easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &type);
    return type ? type : "";
}

}  // namespace engine::net
