// The JNI host against a real Java VM, started once in this process with
// -Xcheck:jni; everything the VM prints is kept, and every test ends with no
// pending exception and no VM warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Dsl.h"
#include "engine/host/HostBridge.h"
#include "engine/host/jni/JavaVm.h"
#include "engine/host/jni/JniHost.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/support/EngineFixture.h"

using namespace engine::actions;
using engine::HostBridge;
using engine::JniHost;

namespace {

constexpr const char* kVoidInt = "(I)V";
constexpr const char* kString = "()Ljava/lang/String;";
constexpr const char* kDesktop = "org/weddingstory/host/DesktopActivity";
constexpr const char* kOld = "org/weddingstory/host/test/OldActivity";
constexpr const char* kThrowing = "org/weddingstory/host/test/ThrowingActivity";
constexpr const char* kNullId = "org/weddingstory/host/test/NullIdActivity";
constexpr const char* kAbsent = "org/weddingstory/host/test/NoSuchActivity";
// What the game keeps when the host gives no device id.
constexpr const char* kDefaultId = "1234567890";

// Never destroyed: the VM's own threads (its watcher warns about changed signal
// handlers) go on writing through keepVmOutput after main returns, while the
// exit handlers run.
std::mutex& g_vmOutputMutex = *new std::mutex;
std::string& g_vmOutput = *new std::string;

jint JNICALL keepVmOutput(FILE*, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return n;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.pop_back();
    std::lock_guard lock(g_vmOutputMutex);
    g_vmOutput += text;
    return n;
}

std::string vmOutput() {
    std::lock_guard lock(g_vmOutputMutex);
    return g_vmOutput;
}

void forgetVmOutput() {
    std::lock_guard lock(g_vmOutputMutex);
    g_vmOutput.clear();
}

// One VM per process, as JNI allows; every test shares it.
JavaVM* testVm() {
    static JavaVM* vm = engine::startJavaVm({JAVA_HOST_CLASSPATH, {"-Xcheck:jni", "-Xmx64m"}, keepVmOutput});
    return vm;
}

class JniHostTest : public EngineTest {
protected:
    JNIEnv* env = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(testVm(), nullptr) << "the Java VM did not start";
        ASSERT_EQ(testVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        forgetVmOutput();
        callCalls("clear", "()V");
    }
    void TearDown() override {
        HostBridge::instance().setBackend(nullptr);
        HostBridge::instance().setHostClass("");
        if (env) {
            EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
            if (env->ExceptionCheck()) env->ExceptionClear();
        }
        EXPECT_EQ(vmOutput().find("WARNING"), std::string::npos) << vmOutput();
        EngineTest::TearDown();
    }

    // Calls a static method of the Java recorder; "" for void ones.
    std::string callCalls(const char* method, const char* signature) {
        jclass cls = env->FindClass("org/weddingstory/host/Calls");
        if (!cls) {
            env->ExceptionClear();
            ADD_FAILURE() << "the Java host classes are not on the class path";
            return "";
        }
        jmethodID id = env->GetStaticMethodID(cls, method, signature);
        std::string text;
        if (std::string(signature) == "()V") {
            env->CallStaticVoidMethod(cls, id);
        } else {
            auto s = static_cast<jstring>(env->CallStaticObjectMethod(cls, id));
            if (!env->ExceptionCheck() && s) {
                const char* chars = env->GetStringUTFChars(s, nullptr);
                text = chars;
                env->ReleaseStringUTFChars(s, chars);
            }
            if (s) env->DeleteLocalRef(s);
        }
        EXPECT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(cls);
        return text;
    }
    // What the Java side recorded, e.g. "showAd(1),loadAd(2)".
    std::string javaCalls() { return callCalls("list", kString); }
    // Log lines that contain `part`.
    static int logLines(const std::string& part) {
        int n = 0;
        for (const auto& e : engine::trace::memory())
            if (e.ev == "log" && e.get("text").find(part) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(JniHostTest, InterstitialCallsReachJavaInOrderAndOnTime) {
    HostBridge& bridge = HostBridge::instance();
    bridge.setBackend(std::make_unique<JniHost>(testVm()));
    bridge.setHostClass(kDesktop);
    auto scene = engine::Scene::create();
    auto layer = engine::Layer::create();
    scene->addChild(layer);
    director().runWithScene(scene);

    // As the make-up level enters: the banner, then the interstitial loaded now and shown 0.1 s later.
    layer->runAction(seq(call([&] { bridge.callStaticVoidInt("showAd", kVoidInt, 1); }),
                         call([&] { bridge.callStaticVoidInt("loadAd", kVoidInt, 2); }), wait(0.1),
                         call([&] { bridge.callStaticVoidInt("showAd", kVoidInt, 2); })));
    steps(2);  // 0.067 s
    EXPECT_EQ(javaCalls(), "showAd(1),loadAd(2)");
    steps(2);  // 0.133 s
    EXPECT_EQ(javaCalls(), "showAd(1),loadAd(2),showAd(2)");
}

TEST_F(JniHostTest, DeviceIdIsTheAnswerOrStaysTheDefault) {
    struct Case {
        const char* hostClass;
        const char* id;        // what the game ends up with
        const char* reached;   // what Java recorded
        const char* logPart;   // the one line logged, or nullptr
    };
    const Case cases[] = {
        {kDesktop, "desktop-java-host", "getUniqueID(),getUniqueID()", nullptr},
        {kNullId, kDefaultId, "getUniqueID(),getUniqueID()", nullptr},
        {kThrowing, kDefaultId, "getUniqueID(),getUniqueID()", "no id service"},
        {kOld, kDefaultId, "", "has no static getUniqueID()Ljava/lang/String;"},
        {kAbsent, kDefaultId, "", "no Java class org/weddingstory/host/test/NoSuchActivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostClass);
        callCalls("clear", "()V");
        engine::trace::clearMemory();
        JniHost host(testVm());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(host.callStaticString(c.hostClass, "getUniqueID", kString).value_or(kDefaultId), c.id);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(javaCalls(), c.reached);
        if (c.logPart) EXPECT_EQ(logLines(c.logPart), 1) << "logged once for two calls";
        else EXPECT_EQ(logLines("host:"), 0);
    }
}

TEST_F(JniHostTest, HostWithoutHideAdIgnoresItQuietly) {
    JniHost host(testVm());
    EXPECT_FALSE(host.callStaticVoidInt(kOld, "hideAd", kVoidInt, 1));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(host.callStaticVoidInt(kOld, "hideAd", kVoidInt, 1));
    EXPECT_TRUE(host.callStaticVoidInt(kOld, "loadAd", kVoidInt, 2));
    EXPECT_TRUE(host.callStaticVoidInt(kOld, "showAd", kVoidInt, 2));
    // A signature the host does not have misses like a name it does not have.
    EXPECT_FALSE(host.callStaticVoidInt(kOld, "showAd", "(J)V", 2));
    EXPECT_EQ(javaCalls(), "loadAd(2),showAd(2)");
    EXPECT_EQ(logLines("hideAd"), 1);
}

TEST_F(JniHostTest, ThrownExceptionIsClearedLoggedOnceAndTheGameGoesOn) {
    JniHost host(testVm());
    EXPECT_TRUE(host.callStaticVoidInt(kThrowing, "showAd", kVoidInt, 1));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(host.callStaticVoidInt(kThrowing, "loadAd", kVoidInt, 2));
    EXPECT_TRUE(host.callStaticVoidInt(kThrowing, "showAd", kVoidInt, 2));
    EXPECT_TRUE(host.callStaticVoidInt(kThrowing, "hideAd", kVoidInt, 1));
    EXPECT_EQ(javaCalls(), "showAd(1),loadAd(2),showAd(2),hideAd(1)");
    EXPECT_EQ(logLines("java.lang.IllegalStateException: ad network down"), 1);
}

TEST_F(JniHostTest, ThreadOutsideTheVmIsAttachedForTheCallOnly) {
    JniHost host(testVm());
    bool reached = false;
    jint afterwards = JNI_OK;
    std::thread worker([&] {
        reached = host.callStaticVoidInt(kDesktop, "showAd", kVoidInt, 1);
        JNIEnv* workerEnv = nullptr;
        afterwards = testVm()->GetEnv(reinterpret_cast<void**>(&workerEnv), JNI_VERSION_1_6);
    });
    worker.join();
    EXPECT_TRUE(reached);
    EXPECT_EQ(afterwards, JNI_EDETACHED);
    EXPECT_EQ(javaCalls(), "showAd(1)");
}

TEST_F(JniHostTest, ThousandCallsLeaveNoLocalReferenceBehind) {
    const char* hosts[] = {kDesktop, kNullId, kOld, kThrowing, kAbsent};
    JniHost host(testVm());
    // -Xcheck:jni warns as soon as a frame holds more references than planned
    // (16 asked here, plus the VM's block of 32): a leak per call shows at once.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    for (int round = 0; round < 250; ++round) {
        const char* hostClass = hosts[round % 5];
        host.callStaticString(hostClass, "getUniqueID", kString);
        host.callStaticVoidInt(hostClass, "loadAd", kVoidInt, 2);
        host.callStaticVoidInt(hostClass, "showAd", kVoidInt, 2);
        host.callStaticVoidInt(hostClass, "hideAd", kVoidInt, 1);
    }
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(vmOutput(), "");
    // Per five rounds the Java side is reached 4 + 1 + 2 + 4 + 0 times.
    const std::string reached = javaCalls();
    EXPECT_EQ(std::count(reached.begin(), reached.end(), ',') + 1, 550);

    // The check above can see a leak: 100 strings kept in such a frame are reported.
    ASSERT_EQ(env->PushLocalFrame(16), JNI_OK);
    for (int i = 0; i < 100; ++i) env->NewStringUTF("kept");
    env->PopLocalFrame(nullptr);
    EXPECT_NE(vmOutput().find("JNI local refs"), std::string::npos) << vmOutput();
    forgetVmOutput();
}
