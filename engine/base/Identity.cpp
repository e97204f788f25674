/*
 * Keeps one process-wide identity, built with its defaults on first use and replaced whole.
 */
#include "engine/base/Identity.h"

namespace engine {
namespace {

Identity& current() {
    static Identity id;
    return id;
}

}  // namespace

void setIdentity(Identity identity) { current() = std::move(identity); }

const Identity& identity() { return current(); }

}  // namespace engine
