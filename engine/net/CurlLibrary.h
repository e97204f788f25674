#pragma once
// libcurl, loaded on the first transfer rather than linked: most launches send
// nothing (the promotion feed's addresses are empty by default), and mapping
// libcurl with its TLS, SSH and LDAP libraries costs a launch about 10 ms.

#include <curl/curl.h>

namespace engine::net {

// The libcurl calls the network code makes.
struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_wakeup) multi_wakeup;
    decltype(&::curl_multi_cleanup) multi_cleanup;
};

// libcurl, loaded and initialised on the first call (thread-safe); null when it cannot be loaded
// (logged once): transfers then fail with an error.
const CurlLibrary* curlLibrary();

}  // namespace engine::net
