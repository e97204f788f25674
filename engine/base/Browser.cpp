#include "engine/base/Browser.h"

#include <emscripten.h>

namespace engine::browser {

namespace {

// The page may lack either (a page of its own around the game): then nothing happens.
EM_JS(void, web_persist, (), {
    if (Module.persistFiles) Module.persistFiles();
});

EM_JS(void, web_download, (const char* pathPtr), {
    if (Module.offerDownload) Module.offerDownload(UTF8ToString(pathPtr));
});

}  // namespace

void persistFiles() { web_persist(); }

void offerDownload(const std::string& path) { web_download(path.c_str()); }

}  // namespace engine::browser
