/*
 * Logs the ad calls with wording for the browser and reports them as found, while string calls go
 * to the inherited DesktopHost code.
 */
#include "engine/host/WebHost.h"

#include "engine/base/Log.h"

namespace engine {

bool WebHost::callStaticVoidInt(const std::string& hostClass, const std::string& method, const std::string& signature,
                                int arg) {
    const bool known = signature == "(I)V" && (method == "loadAd" || method == "showAd" || method == "hideAd");
    if (known) log("host: %s(%d) (no ads in the browser)", method.c_str(), arg);
    return known;
}

}  // namespace engine
