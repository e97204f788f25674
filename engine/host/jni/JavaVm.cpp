#include "engine/host/jni/JavaVm.h"

#include "engine/base/Log.h"

namespace engine {

JavaVM* startJavaVm(const JavaVmSetup& setup) {
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (JNI_GetCreatedJavaVMs(&vm, 1, &count) == JNI_OK && count > 0) return vm;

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
    jint status = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        log("java: the Java VM did not start (JNI status %d)", static_cast<int>(status));
        return nullptr;
    }
    return vm;
}

}  // namespace engine
