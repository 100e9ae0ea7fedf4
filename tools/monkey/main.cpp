// makeover-monkey: plays the whole game headless with seeded random touches, drags, back
// keys, waits and trips to the background, and reports what it reached.
//
//   makeover-monkey [--events N] [--seed S] [--gl] [--size WxH] [--resources DIR]
//
// Without --seed a new seed is chosen; it is printed first, so that any run replays with
// --seed. Exit code 0 when the run finished with every check holding, 1 otherwise (a crash
// or a sanitizer report ends it sooner).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "MonkeyRun.h"

namespace {

bool parse(int argc, char** argv, monkey::RunOptions& o) {
    o.seed = std::random_device{}();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--events" && hasValue) {
            o.events = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--seed" && hasValue) {
            o.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--gl") {
            o.gl = true;
        } else if (a == "--size" && hasValue) {
            if (std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) != 2) return false;
        } else if (a == "--resources" && hasValue) {
            o.resources = argv[++i];
        } else {
            return false;
        }
    }
    return o.events > 0 && o.width > 0 && o.height > 0 && o.width <= 8192 && o.height <= 8192;
}

}  // namespace

int main(int argc, char** argv) {
    monkey::RunOptions o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: makeover-monkey [--events N] [--seed S] [--gl] [--size WxH] "
                     "[--resources DIR]\n");
        return 2;
    }
    std::printf("monkey: seed %llu, %ld events%s, %dx%d\n", static_cast<unsigned long long>(o.seed),
                o.events, o.gl ? ", GL" : "", o.width, o.height);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const monkey::Stats s = monkey::play(o);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("monkey: %ld events, %ld frames (%.0f s of play) in %.1f s\n", s.events, s.frames,
                double(s.frames) / 60.0, seconds);
    for (const auto& [kind, n] : s.eventsOfKind)
        std::printf("monkey:   %-10s %ld\n", kind.c_str(), n);
    for (const auto& [screen, n] : s.eventsOnScreen) {
        std::printf("monkey: on %-16s %ld events\n", screen.c_str(), n);
    }
    std::printf("monkey: %ld photos shared, %ld quits asked, at most %ld particles alive\n",
                s.photos, s.quits, s.mostParticles);
    if (!s.problem.empty()) {
        std::printf("monkey: FAILED after %ld events (seed %llu): %s\n", s.events,
                    static_cast<unsigned long long>(o.seed), s.problem.c_str());
        return 1;
    }
    return 0;
}
