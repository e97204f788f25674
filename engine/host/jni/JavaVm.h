#pragma once
// Starts a Java VM inside this process: the desktop stand-in for the VM an
// Android app already runs in. JNI allows one VM per process, created once,
// so a second start hands back the first VM. The starting thread stays
// attached to it. The VM leaves the process's signals to the game (-Xrs).

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {

// JNI's "vfprintf" hook: receives everything the VM itself prints.
using JavaVmPrintHook = jint(JNICALL*)(FILE* stream, const char* format, va_list args);

struct JavaVmSetup {
    std::string classPath;             // where the host classes are, ':'-separated
    std::vector<std::string> options;  // further VM options, e.g. "-Xcheck:jni"
    JavaVmPrintHook print = nullptr;   // VM warnings and -Xcheck:jni reports go here instead of stdout
};

// The process's Java VM, started with `setup` if there is none yet; null (and a log line) if it cannot start.
JavaVM* startJavaVm(const JavaVmSetup& setup);

}  // namespace engine
