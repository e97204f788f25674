#pragma once
// The host bridge over JNI: the game's calls become calls to static methods of
// the host class inside a Java VM (the app's activity on a phone; a class of
// ours on the desktop). The class is found once per class path and kept by a
// global reference; method ids are kept too. A missing class or method, or an
// exception the host throws, is cleared and logged once, and the call misses.
// Any thread may call: one not attached to the VM is attached for the call.
// Every local reference a call makes is deleted before it returns, since the
// game's thread never goes back to Java to have them freed.

#include <jni.h>

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/host/HostBackend.h"

namespace engine {

class JniHost : public HostBackend {
public:
    // Calls into `vm`, which must outlive this host.
    explicit JniHost(JavaVM* vm);
    // Releases the global references to the host classes.
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    // Finds a host class now, on this thread (on Android: from JNI_OnLoad, whose class loader sees the app).
    bool preload(const std::string& hostClass);

    // Calls hostClass.method(int) for "(I)V"; false when the class or method is missing.
    bool callStaticVoidInt(const std::string& hostClass, const std::string& method, const std::string& signature,
                           int arg) override;
    // Calls hostClass.method() for "()Ljava/lang/String;"; nullopt when missing, thrown or null.
    std::optional<std::string> callStaticString(const std::string& hostClass, const std::string& method,
                                                const std::string& signature) override;

private:
    struct Target {
        jclass cls = nullptr;
        jmethodID method = nullptr;
    };
    Target lookUp(JNIEnv* env, const std::string& hostClass, const std::string& method, const std::string& signature);
    jclass findClass(JNIEnv* env, const std::string& hostClass);
    // Clears an exception the host threw, logging the first one per method; true if there was one.
    bool clearThrown(JNIEnv* env, const std::string& hostClass, const std::string& method);
    void logOnce(const std::string& key, const std::string& line);

    JavaVM* vm_;
    std::mutex mutex_;
    std::map<std::string, jclass> classes_;        // null: looked for, missing
    std::map<std::string, jmethodID> methods_;     // by "class.method(signature)"; null: missing
    std::set<std::string> logged_;
};

}  // namespace engine
