#pragma once
// The browser page's host: like the desktop's, it shows no ads (each ad call
// logs one line) and "getUniqueID" answers a random identifier made once per
// browser profile and kept in the settings store on IndexedDB: nothing about
// the device, the browser or the player goes into it.

#include "engine/host/DesktopHost.h"

namespace engine {

class WebHost : public DesktopHost {
public:
    bool callStaticVoidInt(const std::string& hostClass, const std::string& method, const std::string& signature,
                           int arg) override;
};

}  // namespace engine
