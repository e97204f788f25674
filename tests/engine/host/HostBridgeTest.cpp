/*
 * Sends calls through the process-wide HostBridge to a recording backend, to no backend and to
 * DesktopHost, and compares the results with what the recorder and the trace memory kept. The
 * bridge, the settings store and the trace are shared by the whole process, so the fixture resets
 * them around each test. A call gets an answer only once a backend is installed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostBridge.h"
#include "engine/host/RecordingHost.h"
#include "engine/settings/SettingsStore.h"

using engine::HostBridge;
using engine::RecordingHost;

namespace {

// JNI signatures: the first takes an int and returns nothing, the second takes nothing and returns
// a String. Name and signature must both match.
constexpr const char* kVoidInt = "(I)V";
constexpr const char* kString = "()Ljava/lang/String;";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SettingsStore::instance().reset();
        engine::trace::enableMemory(true);
        engine::trace::clearMemory();
    }
    void TearDown() override {
        // The bridge outlives the test, so a backend or class name left here would carry over into
        // the next one.
        HostBridge::instance().setBackend(nullptr);
        HostBridge::instance().setHostClass("");
        engine::SettingsStore::instance().reset();
        engine::trace::enableMemory(false);
    }
    // Gives "method:arg" for each traced host call, oldest first; a call without an argument ends
    // in a bare colon, as in "getUniqueID:".
    static std::vector<std::string> tracedCalls() {
        std::vector<std::string> out;
        for (const auto& e : engine::trace::memory())
            if (e.ev == "host") out.push_back(e.get("method") + ":" + e.get("arg"));
        return out;
    }
};

}  // namespace

TEST_F(HostBridgeTest, CallsReachTheHostInOrderWithTheHostClass) {
    auto host = std::make_unique<RecordingHost>();
    // The bridge takes ownership below, so this pointer is good only while that backend stays
    // installed.
    RecordingHost* rec = host.get();
    host->setMethod("getUniqueID", kString, "abc123");
    auto& bridge = HostBridge::instance();
    bridge.setBackend(std::move(host));
    bridge.setHostClass("org/example/Activity");

    EXPECT_EQ(bridge.callStaticString("getUniqueID", kString), "abc123");
    EXPECT_TRUE(bridge.callStaticVoidInt("showAd", kVoidInt, 1));
    EXPECT_TRUE(bridge.callStaticVoidInt("loadAd", kVoidInt, 2));
    EXPECT_TRUE(bridge.callStaticVoidInt("showAd", kVoidInt, 2));
    EXPECT_TRUE(bridge.callStaticVoidInt("hideAd", kVoidInt, 1));

    EXPECT_EQ(rec->callNames(),
              (std::vector<std::string>{"getUniqueID()", "showAd(1)", "loadAd(2)", "showAd(2)", "hideAd(1)"}));
    for (const auto& call : rec->calls()) EXPECT_EQ(call.hostClass, "org/example/Activity");
    EXPECT_EQ(tracedCalls(),
              (std::vector<std::string>{"getUniqueID:", "showAd:1", "loadAd:2", "showAd:2", "hideAd:1"}));
}

TEST_F(HostBridgeTest, MethodsTheHostLacksDoNothing) {
    auto host = std::make_unique<RecordingHost>();
    RecordingHost* rec = host.get();
    // The recorder starts out with its ad methods, so a missing one has to be taken away.
    host->removeMethod("getUniqueID");
    host->removeMethod("loadAd");
    auto& bridge = HostBridge::instance();
    bridge.setBackend(std::move(host));

    EXPECT_EQ(bridge.callStaticString("getUniqueID", kString), std::nullopt);
    EXPECT_FALSE(bridge.callStaticVoidInt("loadAd", kVoidInt, 2));
    EXPECT_FALSE(bridge.callStaticVoidInt("showAd", "(J)V", 2));         // wrong signature
    EXPECT_FALSE(bridge.callStaticVoidInt("showUnityAd", kVoidInt, 1));  // never there
    EXPECT_TRUE(rec->callNames().empty());
    // calls() keeps the four misses too, while callNames() lists none of them.
    EXPECT_EQ(rec->calls().size(), 4u);

    bridge.setBackend(nullptr);
    EXPECT_FALSE(bridge.callStaticVoidInt("showAd", kVoidInt, 1));
    EXPECT_EQ(bridge.callStaticString("getUniqueID", kString), std::nullopt);
    EXPECT_EQ(tracedCalls().size(), 6u);  // misses are traced too
}

TEST_F(HostBridgeTest, DesktopInstallIdIsRandomMadeOnceAndKept) {
    // The process id keeps test runs going on at the same time out of each other's settings file.
    auto dir = std::filesystem::temp_directory_path() / ("wedding-host-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string db = (dir / "settings.db").string();
    auto& settings = engine::SettingsStore::instance();
    auto& bridge = HostBridge::instance();
    bridge.setBackend(std::make_unique<engine::DesktopHost>());

    ASSERT_TRUE(settings.open(db));
    auto first = bridge.callStaticString("getUniqueID", kString);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), 32u);
    EXPECT_EQ(first->find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(bridge.callStaticString("getUniqueID", kString), first);
    // Resetting between the two opens means the id below has to come back from the file.
    settings.reset();

    ASSERT_TRUE(settings.open(db));  // the next launch
    EXPECT_EQ(bridge.callStaticString("getUniqueID", kString), first);
    // With the store reset, the same DesktopHost object must make a new id, which shows that it
    // keeps no copy of the first.
    settings.reset();
    std::filesystem::remove_all(dir);

    // A fresh installation gets another one.
    EXPECT_NE(bridge.callStaticString("getUniqueID", kString), first);

    EXPECT_TRUE(bridge.callStaticVoidInt("showAd", kVoidInt, 1));
    EXPECT_FALSE(bridge.callStaticVoidInt("showChartboost", kVoidInt, 1));
    // Counts only lines with "showAd(1)", so anything logged for the refused call does not matter.
    int adLines = 0;
    for (const auto& e : engine::trace::memory())
        if (e.ev == "log" && e.get("text").find("showAd(1)") != std::string::npos) ++adLines;
    EXPECT_EQ(adLines, 1);
}
