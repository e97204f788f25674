#pragma once
// Where the promotion feed comes from. Both addresses are empty unless the
// command line or the settings store names them; an empty address sends
// nothing and the request fails at once.

#include <string>

namespace feed {

// Settings-store keys (strings) read when the command line gave no address.
inline constexpr const char* kServerKey = "promotionServerUrl";
inline constexpr const char* kMoreAppsUrlKey = "promotionMoreAppsUrl";

// Addresses from the command line; a non-empty one wins over the store's.
void setAddresses(std::string serverUrl, std::string moreAppsUrl);
// The server's base address followed by "/PromoApps/FullScreenAds.xml" ("" without a server).
std::string linksDocumentUrl();
// The more-apps document's own address ("" when none is set).
std::string moreAppsDocumentUrl();

}  // namespace feed
