// The browser build's packages come from the page's loader (web/page-load.js,
// Module.packages): it has fetched the main menu's before the game started and
// fetches the rest behind the first frame.
#include <emscripten.h>

#include "engine/files/Packages.h"

namespace engine::packages {

namespace {

// 1 when the package's files are in place (put there now if its bytes have come).
EM_JS(int, web_package_ready, (const char* name), {
    return !Module.packages || Module.packages.ready(UTF8ToString(name)) ? 1 : 0;
});

EM_JS(int, web_file_coming, (const char* path), {
    return Module.packages && Module.packages.coming(UTF8ToString(path)) ? 1 : 0;
});

struct PageSource : Source {
    bool ready(const std::string& package) override { return web_package_ready(package.c_str()) != 0; }
    bool coming(const std::string& path) override { return web_file_coming(path.c_str()) != 0; }
};

}  // namespace

Source* pageSource() {
    static PageSource source;
    return &source;
}

}  // namespace engine::packages

// The loader put packages in place that came behind the first frame (the music).
extern "C" EMSCRIPTEN_KEEPALIVE void wedding_files_arrived() { engine::packages::arrived(); }
