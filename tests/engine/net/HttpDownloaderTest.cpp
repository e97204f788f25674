/*
 * Runs real downloads from a local HTTP server and checks the file left on disk, the callback that
 * ran and the error code. A finished transfer queues its result on MainThread, and the callback
 * runs only when the test calls drain(), so tests either pump that queue or hold it back on
 * purpose. The queue and HttpClient are shared by the whole process, so each test starts with an
 * empty queue and ends by stopping the network. Waits are bounded at ten seconds, so a lost result
 * ends in a failed check rather than a hang.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/Trace.h"
#include "engine/net/Downloader.h"
#include "engine/support/TestHttpServer.h"

namespace fs = std::filesystem;
using engine::DownloadTask;
using engine::Downloader;
using engine::HttpClient;
using engine::MainThread;
using testing_support::TestHttpServer;
using Mode = TestHttpServer::Mode;

namespace {

// What the callback reported. The defaults describe a failure with code 0, which none of the
// expected failures uses, so a timeout in download() cannot pass for one of them.
struct Outcome {
    bool success = false;
    int code = 0;
    std::string message;
    DownloadTask task;
};

class HttpDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::clear();
        dir = fs::temp_directory_path() / ("wedding-downloads-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        picture.resize(70000);
        // 7 is odd, so the bytes run through all 256 values before repeating: zeros, line ends and
        // high bytes are all covered.
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7 % 256);
        server.route("/pic.jpg", {200, picture});
        server.route("/cut.jpg", {200, picture.substr(0, 1000), Mode::CutOff});
        server.route("/stall.jpg", {200, "", Mode::Stall});
        server.route("/chunked.jpg", {200, picture, Mode::Chunked});
    }
    void TearDown() override {
        // Stop the network before clearing, or a transfer still running could queue its result
        // after the clear.
        HttpClient::instance().shutdown();
        MainThread::clear();
        fs::remove_all(dir);
    }
    // Starts one task and pumps until its callback ran.
    Outcome download(Downloader& d, const std::string& url, const std::string& path) {
        std::optional<Outcome> got;
        // Even a request refused at once, such as an empty URL, must report through the queue: a
        // direct call here would find no callback of this round, and the loop below would time
        // out.
        d.createDownloadFileTask(url, path, "id-7");
        // Installed after the task, as the promotion client does.
        d.onTaskSuccess = [&](const DownloadTask& t) { got = Outcome{true, 0, "", t}; };
        // Both callbacks refer to the local `got`; the next download() on the same Downloader
        // replaces them before it pumps again.
        d.onTaskError = [&](const DownloadTask& t, int code, const std::string& m) { got = Outcome{false, code, m, t}; };
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!got && std::chrono::steady_clock::now() < end) {
            MainThread::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(got.has_value()) << url;
        return got.value_or(Outcome{});
    }
    std::vector<std::string> filesInDir() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
    std::string picture;
    // Built anew for each test, so requests() counts from zero.
    TestHttpServer server;
};

}  // namespace

TEST_F(HttpDownloaderTest, ACompleteDownloadIsRenamedIntoPlace) {
    Downloader d;
    // Both routes write to the same path, so the second round also covers replacing an existing
    // file.
    for (const char* route : {"/pic.jpg", "/chunked.jpg"}) {
        SCOPED_TRACE(route);
        const std::string path = (dir / "gameName0.jpg").string();
        Outcome o = download(d, server.url(route), path);
        EXPECT_TRUE(o.success) << o.message;
        EXPECT_EQ(o.task.requestURL, server.url(route));
        EXPECT_EQ(o.task.storagePath, path);
        EXPECT_EQ(o.task.identifier, "id-7");
        EXPECT_EQ(read(path), picture);
        EXPECT_EQ(filesInDir(), std::vector<std::string>{"gameName0.jpg"});
    }
}

TEST_F(HttpDownloaderTest, FailedDownloadsLeaveNothingBehind) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/pic.jpg";
    struct Case {
        const char* name;
        std::string url;
        // A curl error, an HTTP status or one of the engine's own codes, all through the same
        // parameter.
        int code;
    };
    const Case cases[] = {
        {"cut off", server.url("/cut.jpg"), 18 /* CURLE_PARTIAL_FILE */},
        {"not found", server.url("/nothing.jpg"), 404},
        {"over the cap", server.url("/pic.jpg"), 63 /* CURLE_FILESIZE_EXCEEDED */},
        {"chunked over the cap", server.url("/chunked.jpg"), 23 /* CURLE_WRITE_ERROR */},
        {"stalled", server.url("/stall.jpg"), 28 /* CURLE_OPERATION_TIMEDOUT */},
        {"refused", refused, 7 /* CURLE_COULDNT_CONNECT */},
        {"empty URL", "", engine::kDownloadBadRequest},
    };
    Downloader d;
    engine::TransferLimits limits = d.limits();
    // 65536 against 70000 bytes. A declared length shows the excess up front (63); a chunked body
    // declares none, so the cap is met only while writing (23). The cut-off body has 1000 bytes
    // and stays under it.
    limits.maxBodyBytes = 65536;  // below the picture
    limits.totalTimeoutSec = 0.5;
    d.setLimits(limits);
    const fs::path path = dir / "moregameName0.jpg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh directory per case, so a leftover is blamed on the case that made it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(path) << "older picture";
        Outcome o = download(d, c.url, path.string());
        EXPECT_FALSE(o.success);
        EXPECT_EQ(o.code, c.code) << o.message;
        EXPECT_FALSE(o.message.empty());
        // The older picture survives since the target is replaced only by a complete download.
        EXPECT_EQ(filesInDir(), std::vector<std::string>{"moregameName0.jpg"});
        EXPECT_EQ(read(path), "older picture");
    }
    // The cap still applies here, yet the file error is the one reported: a target that cannot be
    // created is noticed before the size.
    Outcome noDir = download(d, server.url("/pic.jpg"), (dir / "absent" / "x.jpg").string());
    EXPECT_EQ(noDir.code, engine::kDownloadFileError);
}

TEST_F(HttpDownloaderTest, NoCallbackOnceTheDownloaderIsGoneOrTheNetworkStops) {
    int calls = 0;
    {
        Downloader d;
        d.onTaskSuccess = [&](const DownloadTask&) { ++calls; };
        d.createDownloadFileTask(server.url("/pic.jpg"), (dir / "a.jpg").string());
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waits without draining, so the result is already queued when the Downloader is destroyed
        // at the end of the block.
        while (MainThread::pending() == 0 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    MainThread::drain();
    EXPECT_EQ(calls, 0);

    Downloader d;
    d.onTaskError = [&](const DownloadTask&, int, const std::string&) { ++calls; };
    d.createDownloadFileTask(server.url("/stall.jpg"), (dir / "b.jpg").string());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The first request was the picture; the second means the stalled transfer has reached the
    // server and is under way when the network stops.
    while (server.requests().size() < 2 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    HttpClient::instance().shutdown();
    MainThread::drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fs::exists(dir / "b.jpg"));
    for (const auto& name : filesInDir()) EXPECT_EQ(name.find(".part-"), std::string::npos) << name;
}

// The network thread is left behind at exit when it does not stop within a
// second; a transfer it still holds (here a picture still being checked)
// would never remove its temporary file, so the exit removes it.
TEST_F(HttpDownloaderTest, ATransferLeftBehindAtExitLeavesNoTemporaryFile) {
    // Static, because the network thread may still be in the check after shutdown() returns;
    // atomic, because that thread sets it.
    static std::atomic<bool> checking{false};
    checking = false;
    Downloader d;
    d.setFileCheck([](const std::string&, const std::string&) {
        checking = true;
        // Longer than the second shutdown() waits, so the thread is still in here when it gives
        // up.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        return std::string();
    });
    d.createDownloadFileTask(server.url("/pic.jpg"), (dir / "gameName0.jpg").string());
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!checking && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(checking);
    HttpClient::instance().shutdown();  // gives up on the thread after a second
    for (const auto& name : filesInDir()) EXPECT_EQ(name.find(".part-"), std::string::npos) << name;
    // The thread left behind ends its transfer (a failure nobody hears): not in the next test.
    end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits for the remaining half second or so; TearDown then discards the queued result.
    while (MainThread::pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

TEST_F(HttpDownloaderTest, TaskCreationIsTraced) {
    engine::trace::enableMemory(true);
    engine::trace::clearMemory();
    Downloader d;
    d.createDownloadFileTask(server.url("/pic.jpg"), (dir / "gameName1.jpg").string(), "");
    // The event is there as soon as the task is created, with no pumping.
    ASSERT_FALSE(engine::trace::memory().empty());
    const auto& e = engine::trace::memory().front();
    EXPECT_EQ(e.ev, "download");
    EXPECT_EQ(e.get("url"), server.url("/pic.jpg"));
    EXPECT_EQ(e.get("path"), (dir / "gameName1.jpg").string());
    engine::trace::enableMemory(false);
}
