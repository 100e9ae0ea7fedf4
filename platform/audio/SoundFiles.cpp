#include "platform/audio/SoundFiles.h"

#include <filesystem>
#include <system_error>

#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"

namespace pf {
namespace {

const char* kindName(SoundKind kind) {
    return kind == SoundKind::Effect ? "effect" : "music";
}

}  // namespace

SoundFiles::SoundFiles(const FileSystem& files, SoundLimits limits)
    : files_(files), limits_(limits) {}

std::optional<std::vector<std::uint8_t>> SoundFiles::read(const std::string& file, SoundKind kind) {
    if (failed_.count(file) != 0) return std::nullopt;
    const char* what = kindName(kind);
    const std::string path = files_.fullPath(file);
    if (path.empty()) {
        failed_.insert(file);
        logTagged(LogLevel::Warning, "audio", "%s '%s' not found", what, file.c_str());
        return std::nullopt;
    }
    const std::size_t most = kind == SoundKind::Effect ? limits_.effect : limits_.music;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    bool tooLarge = !ec && size > most;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (!tooLarge) bytes = readFile(path, most, &tooLarge);
    if (tooLarge) {
        failed_.insert(file);
        logTagged(LogLevel::Warning, "audio",
                  "%s '%s' is larger than the %zu bytes a sound of its kind may have: not "
                  "played",
                  what, file.c_str(), most);
        return std::nullopt;
    }
    if (!bytes) {
        failed_.insert(file);
        logTagged(LogLevel::Warning, "audio", "cannot read %s '%s'", what, file.c_str());
    }
    return bytes;
}

void SoundFiles::decodeFailed(const std::string& file, SoundKind kind, const std::string& reason) {
    failed_.insert(file);
    logTagged(LogLevel::Warning, "audio", "cannot load %s '%s': %s", kindName(kind), file.c_str(),
              reason.c_str());
}

}  // namespace pf
