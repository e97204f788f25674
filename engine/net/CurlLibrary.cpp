/*
 * Opens libcurl at run time and fills a table of function pointers that callers use in place of
 * linked symbols. load() needs the library, every listed symbol and a successful global
 * initialisation; curlLibrary() keeps its result, null included, so a failure is not retried.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <initializer_list>

#include "engine/base/Log.h"

namespace engine::net {

namespace {

// F is deduced from the field passed in, so each symbol is cast to the type libcurl's own header
// declares.
template <typename F>
bool find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

const CurlLibrary* load() {
    // Debian's libcurl4 (OpenSSL); the GnuTLS build has the same interface.
    void* handle = nullptr;
    // The first name that opens wins. RTLD_NOW makes an unresolved function fail here rather than
    // in the middle of a transfer.
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        log("net: libcurl could not be loaded (%s); nothing is fetched", dlerror());
        return nullptr;
    }
    static CurlLibrary c;
    // Stops at the first missing symbol; the half-filled table is then never handed out.
    bool ok = find(handle, "curl_easy_init", c.easy_init) && find(handle, "curl_easy_setopt", c.easy_setopt) &&
              find(handle, "curl_easy_getinfo", c.easy_getinfo) && find(handle, "curl_easy_cleanup", c.easy_cleanup) &&
              find(handle, "curl_easy_strerror", c.easy_strerror) && find(handle, "curl_multi_init", c.multi_init) &&
              find(handle, "curl_multi_add_handle", c.multi_add_handle) &&
              find(handle, "curl_multi_remove_handle", c.multi_remove_handle) &&
              find(handle, "curl_multi_perform", c.multi_perform) &&
              find(handle, "curl_multi_info_read", c.multi_info_read) && find(handle, "curl_multi_poll", c.multi_poll) &&
              find(handle, "curl_multi_wakeup", c.multi_wakeup) && find(handle, "curl_multi_cleanup", c.multi_cleanup);
    decltype(&::curl_global_init) globalInit = nullptr;
    if (!ok || !find(handle, "curl_global_init", globalInit) || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log("net: this libcurl lacks a call the game makes (7.68 or newer is needed); nothing is fetched");
        return nullptr;
    }
    return &c;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    static const CurlLibrary* library = load();
    return library;
}

}  // namespace engine::net
