#include "engine/files/Packages.h"

#include <map>

#include "engine/files/FileUtils.h"

namespace engine::packages {

#ifdef __EMSCRIPTEN__
Source* pageSource();  // files/web/PagePackages.cpp: the page's loader
#endif

namespace {

Source*& current() {
#ifdef __EMSCRIPTEN__
    static Source* source = pageSource();
#else
    static Source* source = nullptr;
#endif
    return source;
}

std::map<int, std::function<void()>>& listeners() {
    static std::map<int, std::function<void()>> all;
    return all;
}

}  // namespace

void setSource(Source* source) { current() = source; }

bool ready(const std::string& package) {
    Source* source = current();
    if (!source) return true;
    if (!source->ready(package)) return false;
    // Its files may have been put in place just now, after a lookup missed them.
    FileUtils::instance().forgetMisses();
    return true;
}

bool coming(const std::string& path) {
    Source* source = current();
    return source && source->coming(path);
}

void arrived() {
    FileUtils::instance().forgetMisses();
    // A copy: a listener may add or remove listeners.
    const auto now = listeners();
    for (const auto& [id, listener] : now) listener();
}

int addListener(std::function<void()> listener) {
    static int last = 0;
    listeners()[++last] = std::move(listener);
    return last;
}

void removeListener(int id) { listeners().erase(id); }

}  // namespace engine::packages
