/*
 * Keeps the command line's addresses in one shared value and works out each document address anew
 * when asked, so a changed setting counts from the next call.
 */
#include "promotion/FeedAddresses.h"

#include "engine/settings/SettingsStore.h"

namespace feed {
namespace {

struct Given {
    std::string serverUrl;
    std::string moreAppsUrl;
};

Given& given() {
    static Given g;
    return g;
}

std::string pick(const std::string& fromCommandLine, const char* key) {
    if (!fromCommandLine.empty()) return fromCommandLine;
    return engine::SettingsStore::instance().getString(key, "");
}

}  // namespace

void setAddresses(std::string serverUrl, std::string moreAppsUrl) {
    given() = Given{std::move(serverUrl), std::move(moreAppsUrl)};
}

std::string linksDocumentUrl() {
    std::string base = pick(given().serverUrl, kServerKey);
    // "http://host/" and "http://host" name the same server.
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A base of nothing but slashes has been trimmed to empty by now and also gives "".
    return base.empty() ? "" : base + "/PromoApps/FullScreenAds.xml";
}

std::string moreAppsDocumentUrl() { return pick(given().moreAppsUrl, kMoreAppsUrlKey); }

}  // namespace feed
