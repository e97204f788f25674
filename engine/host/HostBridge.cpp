/*
 * Passes the game's host calls to the installed backend, adding the host class. The trace comes
 * first, so a call is recorded even when there is no backend and it misses.
 */
#include "engine/host/HostBridge.h"

#include "engine/base/Identity.h"
#include "engine/base/Trace.h"

namespace engine {

HostBridge& HostBridge::instance() {
    static HostBridge bridge;
    return bridge;
}

const std::string& HostBridge::hostClass() const { return hostClass_.empty() ? identity().hostClass : hostClass_; }

// The previous backend is destroyed here, so a pointer obtained earlier from backend() must not be
// used afterwards.
void HostBridge::setBackend(std::unique_ptr<HostBackend> backend) { backend_ = std::move(backend); }

bool HostBridge::callStaticVoidInt(const std::string& method, const std::string& signature, int arg) {
    trace::emit("host", {{"method", method}, {"arg", arg}});
    return backend_ && backend_->callStaticVoidInt(hostClass(), method, signature, arg);
}

std::optional<std::string> HostBridge::callStaticString(const std::string& method, const std::string& signature) {
    // The empty arg gives string calls the same trace fields as int calls.
    trace::emit("host", {{"method", method}, {"arg", ""}});
    if (!backend_) return std::nullopt;
    return backend_->callStaticString(hostClass(), method, signature);
}

}  // namespace engine
