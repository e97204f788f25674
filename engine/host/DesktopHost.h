#pragma once
// The desktop program's host: it has no ads, so the ad calls only log one
// line each, and "getUniqueID" answers a random identifier made once per
// installation and kept in the settings store ("hostInstallId"). Nothing
// about the machine or its user goes into it.

#include "engine/host/HostBackend.h"

namespace engine {

class DesktopHost : public HostBackend {
public:
    // The settings key that keeps the install identifier.
    static constexpr const char* kInstallIdKey = "hostInstallId";

    bool callStaticVoidInt(const std::string& hostClass, const std::string& method, const std::string& signature,
                           int arg) override;
    std::optional<std::string> callStaticString(const std::string& hostClass, const std::string& method,
                                                const std::string& signature) override;

    // A new random identifier: 32 hex digits from std::random_device.
    static std::string makeInstallId();
};

}  // namespace engine
