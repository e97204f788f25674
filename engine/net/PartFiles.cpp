#include "engine/net/PartFiles.h"

#include <unistd.h>

#include <mutex>
#include <set>

namespace engine::net {
namespace {

struct Held {
    std::mutex mutex;
    std::set<std::string> paths;
};

Held& held() {
    static Held* const h = new Held;  // never destroyed: an abandoned transfer may end after exit began
    return *h;
}

}  // namespace

void holdPart(const std::string& path) {
    std::lock_guard lock(held().mutex);
    held().paths.insert(path);
}

void releasePart(const std::string& path) {
    std::lock_guard lock(held().mutex);
    held().paths.erase(path);
}

int removeHeldParts() {
    std::lock_guard lock(held().mutex);
    int removed = 0;
    // A transfer that renames its file meanwhile finds it gone and fails: nobody waits for it now.
    for (const std::string& path : held().paths) removed += ::unlink(path.c_str()) == 0;
    held().paths.clear();
    return removed;
}

}  // namespace engine::net
