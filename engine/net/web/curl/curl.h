#pragma once
// The browser build has no libcurl: its transfers run on the browser's fetch
// (FetchTransfer.cpp). The network code shared with the desktop speaks in a
// few of libcurl's names (a transfer's outcome codes, the error buffer); they
// are given here with libcurl's values, so both builds report the same codes.

using CURL = void;

enum CURLcode {
    CURLE_OK = 0,
    CURLE_UNSUPPORTED_PROTOCOL = 1,
    CURLE_COULDNT_CONNECT = 7,
    CURLE_WRITE_ERROR = 23,
    CURLE_OPERATION_TIMEDOUT = 28,
    CURLE_TOO_MANY_REDIRECTS = 47,
    CURLE_FILESIZE_EXCEEDED = 63,
};

#define CURL_ERROR_SIZE 256
