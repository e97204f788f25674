#include "app/run/BrowserLoop.h"

#include <emscripten.h>

#include <memory>

namespace wedding::browser {

namespace {

std::unique_ptr<PageRun>& current() {
    static std::unique_ptr<PageRun> r;
    return r;
}

void onFrame(void*) {
    auto& r = current();
    if (!r) return;
    const int status = r->pass();
    if (status < 0) return;
    emscripten_cancel_main_loop();
    std::unique_ptr<PageRun> done = std::move(r);
    done->finish(status);
    ended(status);
}

}  // namespace

void run(PageRun run) {
    current() = std::make_unique<PageRun>(std::move(run));
    // 0: the browser's own frame rate; the pass steps the 1/30 s game frames that are due.
    emscripten_set_main_loop_arg(onFrame, nullptr, 0, 0);
}

EM_JS(void, web_game_exit, (int status), {
    if (Module.onGameExit) Module.onGameExit(status);
});

void ended(int status) { web_game_exit(status); }

}  // namespace wedding::browser

extern "C" {

// The page's visibilitychange: 1 hidden, 0 shown again.
EMSCRIPTEN_KEEPALIVE void wedding_page_hidden(int hidden) {
    if (auto& r = wedding::browser::current(); r && r->pageHidden) r->pageHidden(hidden != 0);
}

// The browser's back gesture (the page's popstate).
EMSCRIPTEN_KEEPALIVE void wedding_back() {
    if (auto& r = wedding::browser::current(); r && r->back) r->back();
}

}  // extern "C"
