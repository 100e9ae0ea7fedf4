#include "platform/audio/sdl/SdlDecode.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace pf {
namespace {

// A read-only stream over the bytes, closed by whoever takes it.
SDL_RWops* streamOver(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "too large for the mixer";
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) error = SDL_GetError();
    return stream;
}

}  // namespace

Mix_Chunk* decodeEffect(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = streamOver(bytes, error);
    if (!stream) return nullptr;
    // The chunk holds its own decoded copy, so the stream is closed here whatever the
    // outcome: the mixer, asked to close it, leaves it open when the first bytes are short.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    if (!chunk) error = Mix_GetError();
    SDL_RWclose(stream);
    return chunk;
}

Mix_Music* openMusic(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = streamOver(bytes, error);
    if (!stream) return nullptr;
    Mix_Music* music = Mix_LoadMUS_RW(stream, 1);
    if (!music) error = Mix_GetError();
    return music;
}

}  // namespace pf
