#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/PartFiles.h"
#include "engine/net/Transfer.h"

// The one network thread: a curl multi loop that runs every transfer at
// once, woken when work arrives or when it must stop.

namespace engine::net {
namespace {

struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::unique_ptr<Transfer>> incoming;
    CURLM* multi = nullptr;  // null once the thread has let go of it
    bool stopping = false;
    bool done = false;
};

void runLoop(std::shared_ptr<Shared> shared) {
    const CurlLibrary& c = *curlLibrary();
    CURLM* multi = shared->multi;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
    for (;;) {
        {
            std::lock_guard lock(shared->mutex);
            if (shared->stopping) break;
            for (auto& t : shared->incoming) {
                c.multi_add_handle(multi, t->easy());
                active.emplace(t->easy(), std::move(t));
            }
            shared->incoming.clear();
        }
        int running = 0;
        c.multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = c.multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            c.multi_remove_handle(multi, easy);
            auto it = active.find(easy);
            std::unique_ptr<Transfer> t = std::move(it->second);
            active.erase(it);
            t->finish(code);
        }
        // Sleeps until a socket is ready, a curl timer is due, or a wakeup.
        c.multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, t] : active) {
        c.multi_remove_handle(multi, easy);
        t->cancelled();
    }
    active.clear();
    {
        std::lock_guard lock(shared->mutex);
        for (auto& t : shared->incoming) t->cancelled();
        shared->incoming.clear();
        shared->multi = nullptr;
    }
    c.multi_cleanup(multi);
    std::lock_guard lock(shared->mutex);
    shared->done = true;
    shared->finished.notify_all();
}

struct Network {
    std::mutex mutex;
    std::shared_ptr<Shared> shared;
    std::thread thread;

    // Quitting without an explicit shutdown must not leave a joinable thread.
    // (No log line then: the log may already be gone.)
    ~Network() { stop(false); }

    void start(std::unique_ptr<Transfer> transfer) {
        std::lock_guard lock(mutex);
        const CurlLibrary* c = curlLibrary();
        if (!c || !transfer->easy()) {
            transfer->finish(CURLE_FAILED_INIT);
            return;
        }
        if (!shared) {
            shared = std::make_shared<Shared>();
            shared->multi = c->multi_init();
            thread = std::thread(runLoop, shared);
        }
        std::lock_guard inner(shared->mutex);
        shared->incoming.push_back(std::move(transfer));
        c->multi_wakeup(shared->multi);
    }

    void stop(bool mayLog = true) {
        std::shared_ptr<Shared> s;
        std::thread t;
        {
            std::lock_guard lock(mutex);
            s = std::move(shared);
            t = std::move(thread);
        }
        if (!s) return;
        std::unique_lock lock(s->mutex);
        s->stopping = true;
        if (s->multi) curlLibrary()->multi_wakeup(s->multi);
        // A name lookup in progress can hold the thread; quitting never waits for it.
        bool joined = s->finished.wait_for(lock, std::chrono::seconds(1), [&] { return s->done; });
        lock.unlock();
        if (joined) {
            t.join();
        } else {
            t.detach();
            if (mayLog) log("net: the network thread did not stop within a second; leaving it behind");
        }
        // What the transfers left behind were writing goes with them.
        removeHeldParts();
    }
};

Network& network() {
    static Network n;
    return n;
}

}  // namespace

void startTransfer(std::unique_ptr<Transfer> transfer) { network().start(std::move(transfer)); }

void stopNetwork() { network().stop(); }

}  // namespace engine::net
