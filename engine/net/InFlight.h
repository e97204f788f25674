#pragma once
// Transfers in flight: every HTTP request and download counts from the moment
// it is sent until its answer has run on the main thread, or it was dropped (a
// shutdown, a reset). A headless run asks this to hold game time to the wall
// clock while the network, which runs on the wall clock, is still answering.

#include <memory>

namespace engine::net {

// How many transfers are in flight now (any thread).
int transfersInFlight();

// Held by a transfer and then by its answer: counts one while any copy lives.
using InFlight = std::shared_ptr<const void>;
InFlight countInFlight();

}  // namespace engine::net
