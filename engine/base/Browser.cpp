#include "engine/base/Browser.h"

#include <emscripten.h>

namespace engine::browser {

namespace {

// One flush at a time; writes during a flush are flushed right after it. A
// flush that fails because a file went away under it (SQLite's journal, at
// close) is tried again.
EM_JS(void, web_persist, (), {
    const state = (Module.weddingSync = Module.weddingSync || { running: false, again: false });
    if (state.running) { state.again = true; return; }
    const run = (tries) => {
        state.running = true;
        state.again = false;
        FS.syncfs(false, (error) => {
            state.running = false;
            if (error && tries < 3) { run(tries + 1); return; }
            if (error) console.warn("wedding: saving to IndexedDB failed", error);
            if (state.again) run(0);
            else if (Module.onPersisted) Module.onPersisted();
        });
    };
    run(0);
});

EM_JS(void, web_download, (const char* pathPtr), {
    const path = UTF8ToString(pathPtr);
    const bytes = FS.readFile(path);
    const url = URL.createObjectURL(new Blob([bytes], { type: "image/png" }));
    const link = document.createElement("a");
    link.href = url;
    link.download = path.split("/").pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
});

}  // namespace


void persistFiles() { web_persist(); }

void offerDownload(const std::string& path) { web_download(path.c_str()); }

}  // namespace engine::browser
