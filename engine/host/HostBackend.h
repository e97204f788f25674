#pragma once
// The host side of the bridge: whatever answers the game's calls to static
// methods of the host class (the application's activity on a phone; the
// desktop program here; a recorder in tests).

#include <optional>
#include <string>

namespace engine {

class HostBackend {
public:
    virtual ~HostBackend() = default;
    // Calls hostClass.method(int) with a "(I)V" style signature; false when the host has no such method.
    virtual bool callStaticVoidInt(const std::string& hostClass, const std::string& method,
                                   const std::string& signature, int arg) = 0;
    // Calls hostClass.method() returning a string; nullopt when the host has no such method.
    virtual std::optional<std::string> callStaticString(const std::string& hostClass, const std::string& method,
                                                        const std::string& signature) = 0;
};

}  // namespace engine
