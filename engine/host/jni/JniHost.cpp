/*
 * Turns the game's host calls into JNI calls to static Java methods. A call checks its signature,
 * gets a JNIEnv for the current thread, looks up the class and method through two caches, runs the
 * method and clears whatever it threw, because a pending exception would spoil the next JNI call.
 * Misses are cached like hits, and a failure is logged once per key. mutex_ guards the caches and
 * the logged keys; it is released before the Java method is called, so a slow method does not hold
 * up lookups on other threads.
 */
#include "engine/host/jni/JniHost.h"

#include "engine/base/Identity.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kVoidIntSignature = "(I)V";
constexpr const char* kStringSignature = "()Ljava/lang/String;";

// The calling thread's JNIEnv; a thread that was not attached is attached for
// this scope only, so a short-lived thread never leaves a stale Java thread.
class ScopedEnv {
public:
    explicit ScopedEnv(JavaVM* vm) : vm_(vm) {
        // Already attached: attached_ stays false, so the destructor leaves the thread as it was.
        if (vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_6) == JNI_OK) return;
        env_ = nullptr;
        std::string threadName = identity().name + "-host";
        // args points into threadName, which therefore has to live until the attach call is done.
        JavaVMAttachArgs args{JNI_VERSION_1_6, threadName.data(), nullptr};
#ifdef __ANDROID__
        attached_ = vm->AttachCurrentThread(&env_, &args) == JNI_OK;  // the NDK's jni.h takes JNIEnv**
#else
        attached_ = vm->AttachCurrentThread(reinterpret_cast<void**>(&env_), &args) == JNI_OK;
#endif
        if (!attached_) env_ = nullptr;
    }
    ~ScopedEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    // Null when the thread could not be attached, so callers test it before use.
    JNIEnv* get() const { return env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// The text of a Java string (modified UTF-8, which is UTF-8 for any identifier); nullopt if it cannot be read.
std::optional<std::string> textOf(JNIEnv* env, jstring s) {
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();  // out of memory
        return std::nullopt;
    }
    // Copied before the release, after which chars is no longer valid.
    std::string text(chars);
    env->ReleaseStringUTFChars(s, chars);
    return text;
}

// Takes the pending exception and returns its toString(); "" when there was none.
std::string takeException(JNIEnv* env) {
    jthrowable error = env->ExceptionOccurred();
    if (!error) return "";
    // Cleared before the calls below, since JNI allows very few functions while an exception is
    // pending. The local reference in error stays valid.
    env->ExceptionClear();
    std::string text = "an exception";
    jclass cls = env->GetObjectClass(error);
    jmethodID toString = env->GetMethodID(cls, "toString", kStringSignature);
    if (toString) {
        auto s = static_cast<jstring>(env->CallObjectMethod(error, toString));
        if (env->ExceptionCheck())
            env->ExceptionClear();  // toString itself threw: keep the plain wording
        else if (s)
            text = textOf(env, s).value_or(text);
        if (s) env->DeleteLocalRef(s);
    } else {
        // A failed GetMethodID leaves an exception of its own.
        env->ExceptionClear();
    }
    // On a thread that stays attached and does not return to Java, local references would pile up
    // if not deleted.
    env->DeleteLocalRef(cls);
    env->DeleteLocalRef(error);
    return text;
}

}  // namespace

// vm must not be null and has to outlive this object, as the destructor uses it too.
JniHost::JniHost(JavaVM* vm) : vm_(vm) {}

JniHost::~JniHost() {
    // The destructor may run on a thread the VM does not know, and deleting global references
    // needs a JNIEnv.
    ScopedEnv env(vm_);
    if (!env.get()) return;  // the references die with the VM
    for (auto& [path, cls] : classes_)
        if (cls) env.get()->DeleteGlobalRef(cls);
}

// Caller holds mutex_. insert() tells whether the key is new, so a repeated key logs nothing. The
// line goes through "%s" because exception text may contain percent signs.
void JniHost::logOnce(const std::string& key, const std::string& line) {
    if (logged_.insert(key).second) log("%s", line.c_str());
}

// Caller holds mutex_.
jclass JniHost::findClass(JNIEnv* env, const std::string& hostClass) {
    auto it = classes_.find(hostClass);
    // May be null: a class that was not found is not searched for again.
    if (it != classes_.end()) return it->second;
    jclass global = nullptr;
    jclass local = env->FindClass(hostClass.c_str());
    std::string error = takeException(env);
    if (local) {
        // A local reference ends with the attachment or native call that made it. The cached one
        // must be global, which also keeps the class loaded and its method IDs valid.
        global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    if (!global)
        logOnce("class " + hostClass, "host: no Java class " + hostClass + (error.empty() ? "" : " (" + error + ")") +
                                          "; calls to it do nothing");
    classes_.emplace(hostClass, global);
    return global;
}

// Fills the class cache ahead of the first call. On Android, FindClass on a natively attached
// thread sees only system classes, so preloading from a thread that can see the application's
// classes lets the others use the cached one. A failure is cached as well.
bool JniHost::preload(const std::string& hostClass) {
    ScopedEnv env(vm_);
    if (!env.get()) return false;
    std::lock_guard lock(mutex_);
    return findClass(env.get(), hostClass) != nullptr;
}

JniHost::Target JniHost::lookUp(JNIEnv* env, const std::string& hostClass, const std::string& method,
                                const std::string& signature) {
    std::lock_guard lock(mutex_);
    jclass cls = findClass(env, hostClass);
    if (!cls) return {};
    // The signature is part of the key, which keeps overloads apart, as in "a/B.showAd(I)V".
    const std::string key = hostClass + "." + method + signature;
    auto it = methods_.find(key);
    if (it == methods_.end()) {
        // Also runs the class's static initializer the first time, which may throw.
        jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
        std::string error = takeException(env);
        if (!id || !error.empty()) {
            // The null is cached below, so a missing method is looked up once.
            id = nullptr;
            logOnce(key, "host: " + hostClass + " has no static " + method + signature +
                             (error.empty() ? "" : " (" + error + ")") + "; calls to it do nothing");
        }
        it = methods_.emplace(key, id).first;
    }
    // The class is a global reference kept until the destructor, so it can be used after the lock
    // is released.
    return {cls, it->second};
}

// Must directly follow the Java call, before other JNI work on env. Only the first exception of a
// class and method is logged, even if a later one is of another kind.
bool JniHost::clearThrown(JNIEnv* env, const std::string& hostClass, const std::string& method) {
    if (!env->ExceptionCheck()) return false;
    const std::string key = "thrown " + hostClass + "." + method;
    std::unique_lock lock(mutex_);
    if (logged_.count(key)) {
        env->ExceptionClear();  // said once already: no need to build its text again
        return true;
    }
    std::string error = takeException(env);
    logOnce(key, "host: " + hostClass + "." + method + " threw " + error + "; the game goes on");
    return true;
}

bool JniHost::callStaticVoidInt(const std::string& hostClass, const std::string& method,
                                const std::string& signature, int arg) {
    // CallStaticVoidMethod cannot check its variable arguments, so a method with other parameters
    // must not get as far as the call.
    if (signature != kVoidIntSignature) {
        std::lock_guard lock(mutex_);
        logOnce("signature " + method + signature, "host: " + method + signature + " is not a (I)V call; skipped");
        return false;
    }
    ScopedEnv scoped(vm_);
    JNIEnv* env = scoped.get();
    if (!env) {
        std::lock_guard lock(mutex_);
        logOnce("attach", "host: this thread could not be attached to the Java VM; host calls do nothing");
        return false;
    }
    Target target = lookUp(env, hostClass, method, signature);
    if (!target.method) return false;
    env->CallStaticVoidMethod(target.cls, target.method, static_cast<jint>(arg));
    clearThrown(env, hostClass, method);
    // True even if the method threw: the result tells whether the host has it, not whether it
    // succeeded.
    return true;
}

std::optional<std::string> JniHost::callStaticString(const std::string& hostClass, const std::string& method,
                                                     const std::string& signature) {
    if (signature != kStringSignature) {
        std::lock_guard lock(mutex_);
        logOnce("signature " + method + signature,
                "host: " + method + signature + " is not a ()Ljava/lang/String; call; skipped");
        return std::nullopt;
    }
    ScopedEnv scoped(vm_);
    JNIEnv* env = scoped.get();
    if (!env) {
        std::lock_guard lock(mutex_);
        logOnce("attach", "host: this thread could not be attached to the Java VM; host calls do nothing");
        return std::nullopt;
    }
    Target target = lookUp(env, hostClass, method, signature);
    if (!target.method) return std::nullopt;
    auto result = static_cast<jstring>(env->CallStaticObjectMethod(target.cls, target.method));
    // With an exception pending the result means nothing (it is null here).
    if (clearThrown(env, hostClass, method)) return std::nullopt;
    // A null Java string gives the same result as a missing method.
    if (!result) return std::nullopt;
    std::optional<std::string> text = textOf(env, result);
    env->DeleteLocalRef(result);
    return text;
}

}  // namespace engine
