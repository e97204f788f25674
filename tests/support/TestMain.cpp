#include <gtest/gtest.h>

#include "engine/base/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Engine log lines go to the trace; keep the test output readable.
    engine::setLogQuiet(true);
    return RUN_ALL_TESTS();
}
