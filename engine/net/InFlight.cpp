#include "engine/net/InFlight.h"

#include <atomic>

namespace engine::net {
namespace {

// A dropped transfer lets go of its count on the network thread.
std::atomic<int> inFlight{0};

}  // namespace

int transfersInFlight() { return inFlight.load(); }

InFlight countInFlight() {
    ++inFlight;
    return InFlight(&inFlight, [](const void*) { --inFlight; });
}

}  // namespace engine::net
