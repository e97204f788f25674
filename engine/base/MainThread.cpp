#include "engine/base/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& queueMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}

}  // namespace

void MainThread::post(std::function<void()> task) {
    std::lock_guard lock(queueMutex());
    queue().push_back(std::move(task));
}

std::size_t MainThread::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(queueMutex());
        batch.swap(queue());
    }
    // Run outside the lock: tasks may post more (they run at the next drain).
    for (auto& task : batch) task();
    return batch.size();
}

std::size_t MainThread::pending() {
    std::lock_guard lock(queueMutex());
    return queue().size();
}

void MainThread::clear() {
    std::lock_guard lock(queueMutex());
    queue().clear();
}

}  // namespace engine
