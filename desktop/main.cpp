/*
 * Parses the command line and runs the program; bad options print the error with the usage and
 * return 2.
 */
#include <cstdio>
#include <string>

#include "desktop/Options.h"
#include "desktop/Program.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = desktop::parseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "makeover: %s\n%s", error.c_str(), desktop::usage());
        return 2;
    }
    return desktop::runProgram(*options);
}
