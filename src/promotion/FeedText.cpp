/*
 * Pulls tag values out of feed text by plain searching, without building a tree, and completes
 * server-relative addresses from the address of the document they came in.
 */
#include "promotion/FeedText.h"

#include <cctype>

namespace feed {

std::vector<std::string> valuesOf(std::string_view document, std::string_view tag) {
    std::vector<std::string> values;
    std::string open = "<", close = "</";
    open += tag;
    close += tag;
    std::size_t at = 0;
    while (true) {
        std::size_t start = document.find(open, at);
        if (start == std::string_view::npos) break;
        // The search text has no closing bracket, so attributes may stand between the tag name and
        // this one.
        std::size_t gt = document.find('>', start + open.size());
        // An element that never ends its opening tag holds no value.
        if (gt == std::string_view::npos) break;
        std::size_t valueStart = gt + 1;
        std::size_t end = document.find(close, valueStart);
        // Without a closing tag the value runs to the end of the document, and the next search
        // finds nothing.
        if (end == std::string_view::npos) end = document.size();
        values.emplace_back(document.substr(valueStart, end - valueStart));
        at = end;
    }
    return values;
}

namespace {
// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool isWebAddress(std::string_view address) {
    return startsWithNoCase(address, "http://") || startsWithNoCase(address, "https://");
}

std::string resolveAddress(std::string_view address, std::string_view documentUrl) {
    // "//host/x" would leave the feed's server; only paths on the same server are taken.
    bool rootPath = address.size() > 1 && address[0] == '/' && address[1] != '/';
    if (!rootPath || !isWebAddress(documentUrl)) return std::string(address);
    std::size_t hostStart = documentUrl.find("//") + 2;
    // With no path after the host this is npos, and substr then takes the whole address. A port
    // stays: host:8080/feed.xml and /a.png give host:8080/a.png.
    std::size_t hostEnd = documentUrl.find_first_of("/?#", hostStart);
    return std::string(documentUrl.substr(0, hostEnd)) + std::string(address);
}

}  // namespace feed
