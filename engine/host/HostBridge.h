#pragma once
// Calls from the game to static methods of its host, by name and signature
// ("getUniqueID" "()Ljava/lang/String;", "loadAd"/"showAd"/"hideAd" "(I)V").
// A method the host lacks does nothing. Every call is traced as "host".
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "engine/host/HostBackend.h"

namespace engine {

class HostBridge {
public:
    static HostBridge& instance();

    // Calls a static void method taking one int; true when the host had it.
    bool callStaticVoidInt(const std::string& method, const std::string& signature, int arg);
    // Calls a static method returning a string; nullopt when the host lacks it.
    std::optional<std::string> callStaticString(const std::string& method, const std::string& signature);

    // Replaces the host (null: every call misses). Starts with none.
    void setBackend(std::unique_ptr<HostBackend> backend);
    HostBackend* backend() const { return backend_.get(); }
    // The host class path handed to the backend with every call ("": the game's, from its identity).
    void setHostClass(const std::string& classPath) { hostClass_ = classPath; }
    const std::string& hostClass() const;

private:
    HostBridge() = default;
    std::unique_ptr<HostBackend> backend_;
    std::string hostClass_;
};

}  // namespace engine
