// libFuzzer target: a particle definition file as the game reads it, on any bytes: the
// file's size limit, the property-list reader and the definition checks. A file is either
// read, or refused with a reason; a definition that passes the checks has the numbers the
// emitter relies on. Inputs may be larger than the limit (scripts/fuzz.sh lets them), so
// that the size check is reached too.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/FileSystem.h"
#include "platform/render/ParticleDefinition.h"
#include "platform/render/ParticleDefinitionCache.h"

namespace {

std::string file;
pf::FileSystem* files = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/fuzz-plist-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    file = std::string(pattern) + "/effect.plist";
    files = new pf::FileSystem();  // lives as long as the fuzzer
    files->addSearchPath(pattern);
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(file).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const pf::ParticleDefinitionLoad load = pf::readParticleDefinitionFile(*files, "effect.plist");
    if (!load.definition) {
        if (load.problem.empty()) __builtin_trap();  // a refusal must say why
        return 0;
    }
    const pf::ParticleDefinition& d = *load.definition;
    const bool sane = d.maxParticles >= 1 && d.maxParticles <= 10000 && d.life > 0 &&
                      std::isfinite(d.rate) && d.rate >= 0 && !d.texture.empty() &&
                      d.texture.front() != '/';
    if (!sane) __builtin_trap();
    return 0;
}
