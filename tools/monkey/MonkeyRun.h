#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace monkey {

struct RunOptions {
    std::uint64_t seed = 1;
    long events = 10000;
    bool gl = false;  // draw with GLES2 offscreen (slower; checks the GL paths too)
    int width = 768;
    int height = 1024;
    std::string resources;  // "" = the build's
};

// What a run met.
struct Stats {
    long events = 0;
    long frames = 0;
    std::map<std::string, long> eventsOnScreen;  // by the screen's class
    std::map<std::string, long> eventsOfKind;
    long photos = 0;  // ShareDialog calls
    long quits = 0;   // back on the main menu asked the host to quit
    long mostParticles = 0;
    std::string problem;  // "" unless an invariant broke (the run then stopped)
};

// Boots the whole game headless (the splash first, as a phone would) and plays `events`
// random events at a fixed step of 1/60 s: the same options give the same run.
Stats play(const RunOptions& options);

}  // namespace monkey
