#pragma once
// The game's application delegate: configures the director and the asset
// search paths, resets the settings that must not survive a restart, starts
// the promotion requests and runs the main menu.

#include "engine/app/Application.h"

class AppDelegate : public engine::Application {
public:
    void initSurfaceAttrs(engine::SurfaceAttrs& attrs) override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

// The library's entry point: creates the delegate (replacing an earlier one).
void weddingMain();
