// libFuzzer target: the property-list reader and the particle definition checks on any
// bytes. A file is either read, or refused with a reason; a definition that passes the
// checks has the numbers the emitter relies on.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/io/Plist.h"
#include "platform/render/ParticleDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto plist = pf::parsePlist(std::span<const std::uint8_t>(data, size), &error);
    if (!plist) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    std::string problem;
    const auto definition = pf::readParticleDefinition(*plist, problem);
    if (!definition) {
        if (problem.empty()) __builtin_trap();
        return 0;
    }
    const bool sane = definition->maxParticles >= 1 && definition->maxParticles <= 10000 &&
                      definition->life > 0 && std::isfinite(definition->rate) &&
                      definition->rate >= 0 && !definition->texture.empty() &&
                      definition->texture.front() != '/';
    if (!sane) __builtin_trap();
    return 0;
}
