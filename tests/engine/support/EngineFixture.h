#pragma once
// A clean engine for each test: director reset, misses forgotten, the trace
// kept in memory, assets found under tests/fixtures/layouts.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Missing.h"
#include "engine/base/Trace.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::instance().reset();
        engine::resetMissing();
        engine::trace::enableMemory(true);
        engine::trace::clearMemory();
        auto& fu = engine::FileUtils::instance();
        fu.setAssetRoots({std::string(TEST_FIXTURES) + "/layouts"});
        fu.resetSearchPaths();
    }
    void TearDown() override {
        engine::Director::instance().reset();
        engine::trace::enableMemory(false);
        engine::resetMissing();
    }

    engine::Director& director() { return engine::Director::instance(); }
    // Steps `n` frames of the director.
    void steps(int n) {
        for (int i = 0; i < n; ++i) director().stepFrame();
    }
    // Number of trace events `ev` whose `key` is `value` ("" matches any).
    static int traced(const std::string& ev, const std::string& key = "", const std::string& value = "") {
        int n = 0;
        for (const auto& e : engine::trace::memory())
            if (e.ev == ev && (key.empty() || e.get(key) == value)) ++n;
        return n;
    }
    // True if a miss of this kind and name was reported.
    static bool missed(const std::string& kind, const std::string& name) {
        for (const auto& e : engine::trace::memory())
            if (e.ev == "missing" && e.get("kind") == kind && e.get("name") == name) return true;
        return false;
    }
};
