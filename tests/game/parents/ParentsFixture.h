#pragma once
// What the parents' corner tests share: the gate passed as a grown-up would
// (hold the button three seconds, touch the three numbers shown, in order).

#include "engine/audio/AudioEngine.h"
#include "engine/files/ShowFolder.h"
#include "parents/GateKeypad.h"
#include "parents/ParentsGate.h"
#include "support/Harness.h"

namespace parents_test {

class ParentsTest : public harness::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::setFolderShowing(false);
    }
    void TearDown() override {
        engine::AudioEngine::instance().setMuted(false);
        GameTest::TearDown();
    }

    ParentsGate* gate() const { return dynamic_cast<ParentsGate*>(node("parentsGate")); }
    GateKeypad* keypad() const { return gate() ? gate()->keypad() : nullptr; }

    // Holds the button until the number task shows, and lets go.
    void holdTheButton(double sec = ParentsGate::kHoldSec + 0.1) {
        down(ParentsGate::kPlace);
        step(sec);
        up(ParentsGate::kPlace);
    }
    void touchKey(int number) { tap("gateKey" + std::to_string(number)); }

    // From the main menu to the corner, the fade included.
    void openCorner() {
        holdTheButton();
        ASSERT_NE(keypad(), nullptr);
        const auto asked = keypad()->asked();
        for (int number : asked) touchKey(number);
        step(0.6);
        ASSERT_EQ(screen(), "ParentsCorner");
    }
};

}  // namespace parents_test
