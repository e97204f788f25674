/*
 * Drives the process-wide HTTP client against a local server whose routes each give one kind of
 * reply. A request goes out through send, its result is queued for the main thread, and the
 * callback runs only when a test drains that queue, so callbacks may write to a test's locals
 * without locks. The client, its limits and the queue outlive each test, so the fixture resets
 * them on both sides of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/Trace.h"
#include "engine/net/HttpClient.h"
#include "engine/support/TestHttpServer.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThread;
using testing_support::TestHttpServer;
using Mode = TestHttpServer::Mode;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::clear();
        HttpClient::instance().setLimits(engine::TransferLimits{});
        server.route("/feed", {200, "<link>a</link><link>b</link>"});
        server.route("/moved", {302, "", Mode::Normal, {"Location: /feed"}});
        server.route("/to-file", {302, "", Mode::Normal, {"Location: file:///etc/passwd"}});
        server.route("/loop", {302, "", Mode::Normal, {"Location: /loop"}});
        // 300 KiB is 307200 bytes, above the default cap of 262144. The 100 KiB of /chunked,
        // 102400 bytes, stay below it.
        server.route("/big", {200, std::string(300 * 1024, 'b')});
        server.route("/big-chunked", {200, std::string(300 * 1024, 'c'), Mode::Chunked});
        server.route("/chunked", {200, std::string(100 * 1024, 'c'), Mode::Chunked});
        server.route("/stall", {200, "", Mode::Stall});
    }
    void TearDown() override {
        // Shutdown comes before the clear, since a transfer still running could otherwise queue
        // its result after the queue was emptied.
        HttpClient::instance().shutdown();
        HttpClient::instance().setLimits(engine::TransferLimits{});
        MainThread::clear();
    }
    // Pumps the main-thread queue until `done` or 10 s have passed.
    template <class Pred>
    static bool pumpUntil(Pred done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            MainThread::drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so a condition met by the last drain still counts when
        // the time ran out in the same round.
        return done();
    }
    // Sends one GET and waits for its answer.
    static HttpResponse get(const std::string& url, const std::string& tag = "Get Response") {
        std::optional<HttpResponse> got;
        HttpClient::instance().send(HttpRequest{url, tag, [&](const HttpResponse& r) { got = r; }});
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); })) << url;
        // After a timeout the caller gets a default response and its own checks go on, with the
        // failure already recorded above.
        return got.value_or(HttpResponse{});
    }
    TestHttpServer server;
};

}  // namespace

TEST_F(HttpClientTest, AnswersForEachKindOfServerReply) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(TestHttpServer::closedPort()) + "/feed";
    struct Case {
        std::string name, url;
        bool ok;
        long status;
        // An empty errorHas means the error must be empty, not that it goes unchecked.
        std::string body, errorHas;
    };
    const std::string feed = "<link>a</link><link>b</link>";
    // The status is the last one received, even on failure: a refused redirect reports 302 and a
    // body over the cap 200, both with an empty body. It stays 0 where no reply came at all.
    // "onnect" leaves out the first letter so that either case matches.
    const Case cases[] = {
        {"ok", server.url("/feed"), true, 200, feed, ""},
        {"not found keeps its body", server.url("/missing"), false, 404, "no such page", "404"},
        {"redirect followed", server.url("/moved"), true, 200, feed, ""},
        {"chunked under the cap", server.url("/chunked"), true, 200, std::string(100 * 1024, 'c'), ""},
        {"redirect to file refused", server.url("/to-file"), false, 302, "", "file"},
        {"redirect loop", server.url("/loop"), false, 302, "", "redirect"},
        {"announced body over the cap", server.url("/big"), false, 200, "", "larger than 262144"},
        {"chunked body over the cap", server.url("/big-chunked"), false, 200, "", "larger than 262144"},
        {"connection refused", refused, false, 0, "", "onnect"},
        {"not http", "ftp://127.0.0.1/feed", false, 0, "", "ftp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name doubles as the tag, which shows that the tag comes back unchanged on
        // success and failure alike.
        HttpResponse r = get(c.url, c.name);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.tag, c.name);
        if (c.errorHas.empty())
            EXPECT_EQ(r.error, "");
        else
            EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
    }
    // Nothing that could identify the device goes out: only these headers.
    const std::set<std::string> allowed = {"Host", "User-Agent", "Accept"};
    for (const std::string& head : server.requests()) {
        std::istringstream lines(head);
        std::string line;
        std::getline(lines, line);  // request line
        // getline strips only the newline, so the blank line that ends the headers reads as a lone
        // carriage return. What stands before the first colon is the header's name.
        while (std::getline(lines, line) && line != "\r")
            EXPECT_TRUE(allowed.count(line.substr(0, line.find(':')))) << line;
    }
}

TEST_F(HttpClientTest, AnEmptyUrlFailsAtOnceWithOneLogLine) {
    engine::trace::enableMemory(true);
    // Emptied just before the request, so the counts below cover this one send.
    engine::trace::clearMemory();
    HttpResponse r = get("", "more apps");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.tag, "more apps");
    EXPECT_TRUE(server.requests().empty());
    int logs = 0, sends = 0;
    for (const auto& e : engine::trace::memory()) {
        // Each comparison adds 0 or 1, which turns the sums into counts of matching events.
        logs += e.ev == "log";
        sends += e.ev == "http" && e.get("url").empty() && e.get("tag") == "more apps";
    }
    EXPECT_EQ(logs, 1);
    EXPECT_EQ(sends, 1);
    engine::trace::enableMemory(false);
}

TEST_F(HttpClientTest, ResultsWaitForTheMainThread) {
    bool called = false;
    HttpClient::instance().send(HttpRequest{server.url("/feed"), "t", [&](const HttpResponse&) { called = true; }});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Watches the queue without draining it, so the finished result stays there and the callback
    // has had no chance to run.
    while (MainThread::pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(MainThread::pending(), 1u);
    EXPECT_FALSE(called);
    MainThread::drain();
    EXPECT_TRUE(called);
}

TEST_F(HttpClientTest, AStalledServerTimesOut) {
    engine::TransferLimits limits;
    // Half a second is far below the 10 s that get waits, so it is the client's limit that ends
    // the transfer.
    limits.totalTimeoutSec = 0.5;
    HttpClient::instance().setLimits(limits);
    HttpResponse r = get(server.url("/stall"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, ShutdownCancelsTransfersInFlightAndSendingStartsAgain) {
    int answers = 0;
    for (int i = 0; i < 3; ++i)
        HttpClient::instance().send(HttpRequest{server.url("/stall"), "t", [&](const HttpResponse&) { ++answers; }});
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the server has seen all three requests. Shutting down earlier could catch
    // transfers that had not yet reached it.
    while (server.requests().size() < 3 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.requests().size(), 3u);

    auto before = std::chrono::steady_clock::now();
    HttpClient::instance().shutdown();
    // Far below the 30 s the stalled transfers would otherwise wait.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // Would run any callback that shutdown had left in the queue, so a count of 0 shows that
    // cancelled requests are never answered.
    MainThread::drain();
    EXPECT_EQ(answers, 0);

    EXPECT_TRUE(get(server.url("/feed")).ok);
}
