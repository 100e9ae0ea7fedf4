/*
 * Turns the command line into an Options value in one pass from left to right. An option that
 * takes a value consumes the next argument as well, and the first bad argument ends the pass
 * without any options. When an option is repeated, its last value wins.
 */
#include "desktop/Options.h"

#include <cstdio>
#include <cstring>

namespace desktop {

namespace {

bool parseSize(const char* text, int& w, int& h) {
    char x = 0;
    char extra = 0;
    // The last %c must find nothing: "800x600" converts three fields, "800x600p" four and "800x"
    // two, so the latter two are refused.
    if (std::sscanf(text, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) {
        return false;
    }
    return w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
}

}  // namespace

const char* usage() {
    return "usage: makeover [--size WxH] [--headless] [--script FILE] [--log]\n"
           "                [--resources DIR] [--writable DIR] [--quads] [--every-frame]\n";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // A value option that stands last fails this test and drops through to the error branch at
        // the end. Otherwise the next argument is taken as it stands, even if it begins with
        // dashes.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--headless") == 0) {
            o.headless = true;
        } else if (std::strcmp(arg, "--log") == 0) {
            o.log = true;
        } else if (std::strcmp(arg, "--quads") == 0) {
            o.quads = true;
        } else if (std::strcmp(arg, "--every-frame") == 0) {
            o.everyFrame = true;
        } else if (std::strcmp(arg, "--size") == 0 && hasValue) {
            if (!parseSize(argv[++i], o.width, o.height)) {
                // The index already points at the value here, because the condition above advanced
                // it.
                error = std::string("--size wants WIDTHxHEIGHT in pixels, got '") + argv[i] + "'";
                return std::nullopt;
            }
        } else if (std::strcmp(arg, "--script") == 0 && hasValue) {
            o.script = argv[++i];
        } else if (std::strcmp(arg, "--resources") == 0 && hasValue) {
            o.resources = argv[++i];
        } else if (std::strcmp(arg, "--writable") == 0 && hasValue) {
            o.writable = argv[++i];
        } else {
            error = std::string("unknown or incomplete argument '") + arg + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace desktop
