/*
 * Forwards ad requests and one identifier query to static host methods, found by name and JNI
 * signature.
 */
#include "promotion/Root.h"

#include "engine/host/HostBridge.h"

namespace {
// Takes one int, returns nothing.
constexpr const char* kVoidIntSignature = "(I)V";
}

Root* Root::getInstance() {
    static Root* instance = new Root();  // never destroyed, like the host
    return instance;
}

// When the host returns no value, deviceId_ keeps its default from the class.
Root::Root() {
    if (auto id = engine::HostBridge::instance().callStaticString("getUniqueID", "()Ljava/lang/String;"))
        deviceId_ = *id;
}

void Root::loadAds(int n) { engine::HostBridge::instance().callStaticVoidInt("loadAd", kVoidIntSignature, n); }
void Root::showAds(int n) { engine::HostBridge::instance().callStaticVoidInt("showAd", kVoidIntSignature, n); }
void Root::hideAds(int n) { engine::HostBridge::instance().callStaticVoidInt("hideAd", kVoidIntSignature, n); }
