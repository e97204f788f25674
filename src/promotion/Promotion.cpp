#include "promotion/Promotion.h"

#include "engine/base/Log.h"

Promotion* Promotion::getInstance() {
    static Promotion* instance = new Promotion();  // lives for the process
    return instance;
}

// The feed requests are not wired to the network yet: they only say so.
void Promotion::callForLinks() { engine::log("promotion: links feed not requested (no client yet)"); }

void Promotion::callforMoreApps() {
    engine::log("11.1");
    engine::log("11.3");
}
