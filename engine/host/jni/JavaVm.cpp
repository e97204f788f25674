#include "engine/host/jni/JavaVm.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/base/Log.h"

// The JDK's libjvm the build found; the game loads it only when a Java host is asked for, so a
// plain launch does not pay for mapping it.
#ifndef WEDDING_JVM_LIBRARY
#define WEDDING_JVM_LIBRARY "libjvm.so"
#endif

namespace engine {

namespace {

using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
using CreatedVms = jint(JNICALL*)(JavaVM**, jsize, jsize*);

struct JvmLibrary {
    CreateVm create = nullptr;
    CreatedVms created = nullptr;
};

// libjvm, loaded on first use: the build's, else one under $JAVA_HOME, else the loader's path.
const JvmLibrary& jvmLibrary() {
    static const JvmLibrary library = [] {
        JvmLibrary l;
        std::vector<std::string> candidates{WEDDING_JVM_LIBRARY};
        if (const char* home = std::getenv("JAVA_HOME")) candidates.push_back(std::string(home) + "/lib/server/libjvm.so");
        candidates.push_back("libjvm.so");
        for (const std::string& path : candidates) {
            if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) {
                l.create = reinterpret_cast<CreateVm>(dlsym(handle, "JNI_CreateJavaVM"));
                l.created = reinterpret_cast<CreatedVms>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
                if (l.create && l.created) return l;
            }
        }
        log("java: libjvm could not be loaded (%s)", WEDDING_JVM_LIBRARY);
        return JvmLibrary{};
    }();
    return library;
}

}  // namespace

JavaVM* startJavaVm(const JavaVmSetup& setup) {
    const JvmLibrary& jvm = jvmLibrary();
    if (!jvm.create) return nullptr;
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (jvm.created(&vm, 1, &count) == JNI_OK && count > 0) return vm;

    // -Xrs: Ctrl+C and SIGTERM stay the game's (SDL turns them into a quit event).
    std::vector<std::string> texts{"-Djava.class.path=" + setup.classPath, "-Xrs"};
    texts.insert(texts.end(), setup.options.begin(), setup.options.end());
    std::vector<JavaVMOption> options;
    for (const std::string& text : texts) options.push_back({const_cast<char*>(text.c_str()), nullptr});
    if (setup.print) options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(setup.print)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JNIEnv* env = nullptr;
    jint status = jvm.create(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        log("java: the Java VM did not start (JNI status %d)", static_cast<int>(status));
        return nullptr;
    }
    return vm;
}

}  // namespace engine
