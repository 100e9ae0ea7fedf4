// libFuzzer target: a sound file as the desktop's backend reads it, on any bytes: through
// the size and failure checks every backend shares (with small limits, so that inputs
// reach them), then decoded by the mixer as an effect and opened as music. Each either
// plays or is refused with one line naming the file; nothing is read twice after failing.
#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/audio/SoundFiles.h"
#include "platform/audio/sdl/SdlDecode.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"

namespace {

constexpr pf::SoundLimits kLimits{32u << 10, 48u << 10};
std::string folder;

void write(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// One kind of sound through the reader and the decoder; the number of lines it logged.
std::size_t readAndDecode(pf::SoundFiles& sounds, const std::string& name, pf::SoundKind kind) {
    pf::LogCapture log;
    for (int play = 0; play < 2; ++play) {
        auto bytes = sounds.read(name, kind);
        if (!bytes) continue;
        std::string error;
        if (kind == pf::SoundKind::Effect) {
            Mix_Chunk* chunk = pf::decodeEffect(*bytes, error);
            if (chunk) Mix_FreeChunk(chunk);
            if (!chunk) sounds.decodeFailed(name, kind, error);
        } else {
            Mix_Music* music = pf::openMusic(*bytes, error);
            if (music) Mix_FreeMusic(music);
            if (!music) sounds.decodeFailed(name, kind, error);
        }
    }
    for (const std::string& line : log.lines()) {
        if (line.find(name) == std::string::npos) __builtin_trap();  // a line names its file
    }
    return log.lines().size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) std::abort();
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) std::abort();
    char pattern[] = "/tmp/fuzz-sound-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string name = "sound.mp3";
    write(folder + "/" + name, data, size);
    pf::FileSystem files;
    files.addSearchPath(folder);
    pf::SoundFiles sounds(files, kLimits);
    // A file that fails is named once, however often it is played.
    if (readAndDecode(sounds, name, pf::SoundKind::Effect) > 1) __builtin_trap();
    pf::SoundFiles again(files, kLimits);
    if (readAndDecode(again, name, pf::SoundKind::Music) > 1) __builtin_trap();
    return 0;
}
