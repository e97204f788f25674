#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
    int exitCode = 0;
    auto options = wedding::parseOptions(argc, argv, exitCode);
    if (!options) return exitCode;
    return wedding::runProgram(*options);
}
