// The browser build's network: each transfer is one fetch() of the page's,
// streamed into the transfer as its bytes come, under the same limits as on
// the desktop (http and https only, the body cap checked against the announced
// length and against what arrives, a time-out for the whole transfer and one
// for a stall). Redirects are the browser's to follow; one that ends on
// another scheme fails. No credentials, cookies or referrer are sent, so a
// request carries nothing about the player. The page runs on one thread, so
// the results are handed to the main-thread queue like the desktop's.
#include <emscripten.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/net/Transfer.h"

namespace engine::net {
namespace {

struct Running {
    std::unordered_map<int, std::unique_ptr<Transfer>> byId;
    int nextId = 1;
    long status = 0;  // of the transfer finishing now (finish() reads it)
};

Running& running() {
    static Running r;
    return r;
}

// Starts fetch `id`; the browser calls back wedding_fetch_chunk and wedding_fetch_done.
EM_JS(void, web_fetch_start, (int id, const char* urlPtr, double maxBytes, double totalMs, double stallMs), {
    const url = UTF8ToString(urlPtr);
    const controller = new AbortController();
    const jobs = (Module.weddingFetches = Module.weddingFetches || {});
    let why = "";
    let stall = 0;
    let type = "";
    const finish = (code, status, message) => {
        if (!jobs[id]) return;
        delete jobs[id];
        clearTimeout(total);
        clearTimeout(stall);
        const texts = [message, type].map((t) => {
            const bytes = lengthBytesUTF8(t) + 1;
            const ptr = _malloc(bytes);
            stringToUTF8(t, ptr, bytes);
            return ptr;
        });
        _wedding_fetch_done(id, code, status, texts[0], texts[1]);
        texts.forEach(_free);
    };
    const abort = (message) => { why = message; controller.abort(); };
    const total = setTimeout(() => abort("timed out"), totalMs);
    const restartStall = () => {
        clearTimeout(stall);
        stall = setTimeout(() => abort("stalled"), stallMs);
    };
    jobs[id] = { cancel: () => { delete jobs[id]; controller.abort(); } };
    if (!/^https?:/i.test(url)) { setTimeout(() => finish(1, 0, "only http and https are fetched"), 0); return; }
    restartStall();
    fetch(url, { signal: controller.signal, credentials: "omit", referrerPolicy: "no-referrer", cache: "no-store",
                 redirect: "follow" })
        .then(async (response) => {
            if (!/^https?:/i.test(response.url || url)) { finish(1, 0, "redirected to another scheme"); return; }
            type = response.headers.get("Content-Type") || "";
            const announced = Number(response.headers.get("Content-Length") || "0");
            if (announced > maxBytes) { controller.abort(); finish(63, response.status, ""); return; }
            const reader = response.body ? response.body.getReader() : null;
            while (reader) {
                const { done, value } = await reader.read();
                if (done) break;
                if (!jobs[id]) return;
                restartStall();
                const ptr = _malloc(value.length);
                HEAPU8.set(value, ptr);
                const kept = _wedding_fetch_chunk(id, ptr, value.length);
                _free(ptr);
                if (!kept) { controller.abort(); finish(23, response.status, ""); return; }
            }
            finish(0, response.status, "");
        })
        .catch((error) => finish(why ? 28 : 7, 0, why ? "fetch " + why : "fetch failed: " + error.message));
});

EM_JS(void, web_fetch_cancel_all, (), {
    const jobs = Module.weddingFetches || {};
    for (const id of Object.keys(jobs)) jobs[id].cancel();
});

}  // namespace

// What the fetch callbacks reach inside a transfer.
struct FetchAccess {
    static bool write(Transfer& t, const char* data, std::size_t size) {
        return Transfer::onWrite(const_cast<char*>(data), 1, size, &t) == size;
    }
    static void setError(Transfer& t, const char* error) { std::strncpy(t.errorText_, error, CURL_ERROR_SIZE - 1); }
    static void setContentType(Transfer& t, const char* type) { t.contentType_ = type; }
    static const std::string& url(const Transfer& t) { return t.url_; }
    static const TransferLimits& limits(const Transfer& t) { return t.limits_; }
};

extern "C" {

// The next bytes of fetch `id`; 0 ends it (over the cap, or the file would not take them).
EMSCRIPTEN_KEEPALIVE int wedding_fetch_chunk(int id, const char* data, int size) {
    auto it = running().byId.find(id);
    if (it == running().byId.end()) return 0;
    return FetchAccess::write(*it->second, data, static_cast<std::size_t>(size));
}

// Fetch `id` ended: `code` in libcurl's terms, the HTTP status (0 when none came), why it failed and
// the server's Content-Type.
EMSCRIPTEN_KEEPALIVE void wedding_fetch_done(int id, int code, int status, const char* error, const char* type) {
    auto it = running().byId.find(id);
    if (it == running().byId.end()) return;
    std::unique_ptr<Transfer> t = std::move(it->second);
    running().byId.erase(it);
    if (error && *error) FetchAccess::setError(*t, error);
    if (type) FetchAccess::setContentType(*t, type);
    running().status = status;
    t->finish(static_cast<CURLcode>(code));
}

}  // extern "C"

Transfer::Transfer(const std::string& url, const TransferLimits& limits)
    : url_(url), limits_(limits), maxBodyBytes_(limits.maxBodyBytes) {}

Transfer::~Transfer() = default;

std::string Transfer::contentType() const { return contentType_; }

std::size_t Transfer::onWrite(char* data, std::size_t size, std::size_t count, void* selfPtr) {
    auto* self = static_cast<Transfer*>(selfPtr);
    std::size_t n = size * count;
    if (self->received_ + n > self->maxBodyBytes_) {
        self->overCap_ = true;
        return 0;
    }
    self->received_ += n;
    return self->receive(data, n) ? n : 0;
}

void Transfer::finish(CURLcode code) {
    const long status = running().status;
    std::string error;
    if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
        error = "body larger than " + std::to_string(maxBodyBytes_) + " bytes";
    } else if (code != CURLE_OK) {
        error = errorText_[0] ? errorText_ : "transfer failed";
    } else if (status < 200 || status > 299) {
        error = "HTTP status " + std::to_string(status);
    }
    done(code, status, error);
}

void startTransfer(std::unique_ptr<Transfer> transfer) {
    Running& r = running();
    const int id = r.nextId++;
    const std::string url = FetchAccess::url(*transfer);
    const TransferLimits limits = FetchAccess::limits(*transfer);
    r.byId.emplace(id, std::move(transfer));
    web_fetch_start(id, url.c_str(), static_cast<double>(limits.maxBodyBytes), limits.totalTimeoutSec * 1000.0,
                    static_cast<double>(limits.stallSec) * 1000.0);
}

void stopNetwork() {
    web_fetch_cancel_all();
    for (auto& [id, t] : running().byId) t->cancelled();
    running().byId.clear();
}

}  // namespace engine::net
