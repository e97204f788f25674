// A file replaced by a rename (the photo, a downloaded picture) is synced
// before the rename and its folder after: without the two, after a power cut
// right after the rename, a file system that does not order them can show an
// empty file where the old picture was. The order is read here from
// the calls themselves: this test program's own fsync and rename stand in
// front of the C library's (the engine is linked into it statically).
#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/net/Downloader.h"
#include "engine/render/Capture.h"
#include "engine/support/TestHttpServer.h"

namespace {

namespace fs = std::filesystem;

struct Calls {
    std::mutex mutex;
    bool on = false;
    std::vector<std::string> seen;  // "fsync PATH", "rename FROM TO"
};

Calls& calls() {
    static Calls c;
    return c;
}

void note(const std::string& call) {
    std::lock_guard lock(calls().mutex);
    if (calls().on) calls().seen.push_back(call);
}

std::string pathOf(int fd) {
    std::error_code ec;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

}  // namespace

extern "C" int fsync(int fd) {
    static auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    note("fsync " + pathOf(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    note(std::string("rename ") + from + " " + to);
    return real(from, to);
}

namespace {

TEST(DurableRenames, AReplacedFileIsSyncedBeforeItsRenameAndItsFolderAfter) {
    const fs::path dir = fs::temp_directory_path() / ("wedding-durable-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing_support::TestHttpServer server;
    server.route("/pic.jpg", {200, std::string(5000, 'p')});
    struct Case {
        const char* what;
        std::string target;
        void (*write)(const std::string& target, const std::string& url);
    };
    const Case cases[] = {
        {"the photo", (dir / "GalleryImageName.png").string(),
         [](const std::string& target, const std::string&) {
             SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
             EXPECT_TRUE(engine::writePng(frame, target));
             SDL_FreeSurface(frame);
         }},
        {"a downloaded picture", (dir / "gameName0.jpg").string(),
         [](const std::string& target, const std::string& url) {
             engine::Downloader d;
             bool done = false;
             d.onTaskSuccess = [&](const engine::DownloadTask&) { done = true; };
             d.createDownloadFileTask(url, target);
             auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
             while (!done && std::chrono::steady_clock::now() < end) {
                 engine::MainThread::drain();
                 std::this_thread::sleep_for(std::chrono::milliseconds(2));
             }
             EXPECT_TRUE(done);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::FILE* old = std::fopen(c.target.c_str(), "w");  // the picture it replaces
        std::fclose(old);
        {
            std::lock_guard lock(calls().mutex);
            calls().seen.clear();
            calls().on = true;
        }
        c.write(c.target, server.url("/pic.jpg"));
        std::vector<std::string> seen;
        {
            std::lock_guard lock(calls().mutex);
            calls().on = false;
            seen = calls().seen;
        }
        std::string all;
        for (const std::string& call : seen) all += call + "\n";
        auto at = [&](const std::string& call) {
            for (std::size_t i = 0; i < seen.size(); ++i)
                if (seen[i] == call) return static_cast<long>(i);
            return -1L;
        };
        long renamed = -1;
        std::string temp;
        for (std::size_t i = 0; i < seen.size(); ++i)
            if (seen[i].starts_with("rename ") && seen[i].ends_with(" " + c.target)) {
                renamed = static_cast<long>(i);
                temp = seen[i].substr(7, seen[i].size() - 8 - c.target.size());
            }
        ASSERT_GE(renamed, 0) << all;
        const long fileSynced = at("fsync " + temp), folderSynced = at("fsync " + dir.string());
        EXPECT_GE(fileSynced, 0) << all;
        EXPECT_LT(fileSynced, renamed) << all;
        EXPECT_GT(folderSynced, renamed) << all;
    }
    engine::HttpClient::instance().shutdown();
    engine::MainThread::clear();
    fs::remove_all(dir);
}

}  // namespace
