/*
 * Answers host calls without Java, matching on method name and signature and ignoring the host
 * class. Ad calls are logged and reported as found; the identifier comes from the settings store,
 * which is filled on the first request.
 */
#include "engine/host/DesktopHost.h"

#include <cstdio>
#include <random>

#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"

namespace engine {

bool DesktopHost::callStaticVoidInt(const std::string& hostClass, const std::string& method,
                                    const std::string& signature, int arg) {
    const bool known = signature == "(I)V" && (method == "loadAd" || method == "showAd" || method == "hideAd");
    if (known) log("host: %s(%d) (no ads on the desktop)", method.c_str(), arg);
    return known;
}

std::optional<std::string> DesktopHost::callStaticString(const std::string& hostClass, const std::string& method,
                                                         const std::string& signature) {
    if (method != "getUniqueID" || signature != "()Ljava/lang/String;") return std::nullopt;
    SettingsStore& settings = SettingsStore::instance();
    std::string id = settings.getString(kInstallIdKey, "");
    // An empty stored value counts as none, so it is replaced by a new identifier.
    if (id.empty()) {
        id = makeInstallId();
        settings.setString(kInstallIdKey, id);
    }
    return id;
}

std::string DesktopHost::makeInstallId() {
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminating null. Zero padding keeps the total at 4 x 8 = 32
        // digits: 0x2f becomes "0000002f".
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
        id += part;
    }
    return id;
}

}  // namespace engine
