#include "engine/render/Capture.h"

#include <SDL_image.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TempFiles.h"
#include "engine/base/Browser.h"

namespace engine {

namespace {

struct Request {
    CaptureCallback callback;
    std::string path;
    bool traced = true;  // screen captures are traced; the runner's shots are not
};

struct Job {
    Request request;
    std::future<std::string> written;  // "" when written, else why not
};

std::vector<Request>& pending() {
    static std::vector<Request> requests;
    return requests;
}

std::deque<Job>& inFlight() {
    static std::deque<Job> jobs;
    return jobs;
}

// Already logged when the frame was read back.
const std::string kNoFrame = "no frame";

std::future<std::string> readyResult(std::string why) {
    std::promise<std::string> p;
    p.set_value(std::move(why));
    return p.get_future();
}

// Writes the PNG without logging (it runs on a worker, and the log and trace
// belong to the main thread). The picture goes to a new file beside `path`,
// every write, the sync and the close checked, and is renamed over `path`
// only when whole and on the disk (the folder synced after): a full disk or a
// power cut keeps the old photo, and whatever sits at `path` (a link to a
// file elsewhere, a FIFO) is replaced, never opened or followed.
std::string writePngQuietly(SDL_Surface* frame, const std::string& path) {
    if (!frame) return "no frame";
    TempFile temp = createTempBeside(path);
    if (temp.fd < 0) return std::string("cannot create ") + temp.path + ": " + std::strerror(errno);
    std::string why;
    std::FILE* file = ::fdopen(temp.fd, "wb");
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    if (!out) {
        why = file ? SDL_GetError() : std::strerror(errno);
        if (!file) ::close(temp.fd);
    } else {
        if (IMG_SavePNG_RW(frame, out, 0) != 0) why = IMG_GetError();
        SDL_RWclose(out);  // not the file
    }
    if (file && !closeDurably(file) && why.empty()) why = std::strerror(errno);
    if (why.empty() && !renameDurably(temp.path, path)) why = std::strerror(errno);
    if (!why.empty()) ::unlink(temp.path.c_str());
    return why;
}

}  // namespace

std::string capturePathFor(const std::string& filename) {
    if (filename.find('/') != std::string::npos) return filename;
    return FileUtils::instance().writablePath() + filename;
}

void captureScreen(CaptureCallback callback, const std::string& filename) {
    pending().push_back({std::move(callback), capturePathFor(filename), true});
}

void saveFrame(const std::string& path) { pending().push_back({nullptr, path, false}); }

bool capturePending() { return !pending().empty(); }

bool capturesInFlight() { return !inFlight().empty(); }

bool writePng(SDL_Surface* frame, const std::string& path) {
    if (!frame) return false;
    std::string why = writePngQuietly(frame, path);
    if (!why.empty()) log("capture: cannot write %s (%s)", path.c_str(), why.c_str());
    return why.empty();
}

void fulfilCaptures(std::shared_ptr<SDL_Surface> frame) {
    if (pending().empty()) return;
    if (!frame) log("capture: reading the frame back failed (%s)", SDL_GetError());
    // SDL_image loads its PNG writer on first use; do that here, not on two threads at once.
    static bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)pngReady;
    if (frame) {
        // A screen picture is opaque whatever blending left in the alpha channel.
        SDL_LockSurface(frame.get());
        auto* px = static_cast<Uint8*>(frame->pixels);
        for (int y = 0; y < frame->h; ++y) {
            Uint8* row = px + y * frame->pitch;
            for (int x = 0; x < frame->w; ++x) row[x * 4 + 3] = 255;
        }
        SDL_UnlockSurface(frame.get());
    }
    for (Request& r : pending()) {
        Job job{std::move(r), {}};
        if (!frame) {
            job.written = readyResult(kNoFrame);
        } else {
            std::string path = job.request.path;
#ifdef __EMSCRIPTEN__
            // The browser build has no threads: written here, then kept on IndexedDB.
            std::string why = writePngQuietly(frame.get(), path);
            if (why.empty()) browser::persistFiles();
            job.written = readyResult(why);
#else
            job.written = std::async(std::launch::async, [frame, path] {
                std::string why = writePngQuietly(frame.get(), path);
                // SDL keeps an error buffer per thread and frees it only for its own threads.
                SDL_TLSCleanup();
                return why;
            });
#endif
        }
        inFlight().push_back(std::move(job));
    }
    pending().clear();
}

void deliverCaptures(bool wait) {
    auto& jobs = inFlight();
    while (!jobs.empty()) {
        Job& front = jobs.front();
        if (!wait && front.written.wait_for(std::chrono::seconds(0)) != std::future_status::ready) break;
        const std::string why = front.written.get();
        const bool ok = why.empty();
        Request request = std::move(front.request);
        jobs.pop_front();
        if (!ok && why != kNoFrame) log("capture: cannot write %s (%s)", request.path.c_str(), why.c_str());
        if (request.traced) trace::emit("capture", {{"file", request.path}, {"ok", ok}});
        // The callback may ask for another capture or touch the tree: it runs outside the queue's loop state.
        if (request.callback) request.callback(ok, request.path);
    }
}

void resetCaptures() {
    pending().clear();
    for (Job& j : inFlight())
        if (j.written.valid()) j.written.wait();
    inFlight().clear();
}

}  // namespace engine
