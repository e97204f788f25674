#include "app/run/Options.h"
#include "app/run/Program.h"
#include "common/GameIdentity.h"

int main(int argc, char** argv) {
    // First: the help text names the data folder.
    engine::setIdentity(wedding::gameIdentity());
    int exitCode = 0;
    auto options = wedding::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return wedding::runProgram(*options);
}
