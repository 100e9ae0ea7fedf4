#include "desktop/Program.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/launch/Library.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventPump.h"
#include "desktop/Window.h"
#include "platform/audio/sdl/SdlAudioPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "script/ScriptPlayer.h"
#include "session/Session.h"

namespace desktop {

namespace {

// Prints every log line as "[tag] message" on standard output, in order.
void printLogToStdout() {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    pf::setLogSink([](pf::LogLevel, std::string_view tag, std::string_view message) {
        std::printf("[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                    static_cast<int>(message.size()), message.data());
    });
}

// The sound the program plays: the real device in a window, none headless; recorded (and
// so logged) when --log asks for it.
void openSound(const Options& options, session::Session& session) {
    std::unique_ptr<pf::AudioPlayer> device;
    if (!options.headless) device = pf::SdlAudioPlayer::open(session.files());
    session.setSound(std::move(device), options.log ? session::Session::Sound::Recorded
                                                    : session::Session::Sound::Plain);
}

void useFolders(const Options& options, pf::FileSystem& files) {
    files.addSearchPath(options.resources.empty() ? MAKEOVER_RESOURCE_DIR : options.resources);
    if (!options.writable.empty()) files.setWritableDirectory(options.writable);
}

// SDL falls back to drivers that show nothing when there is no display.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
           std::strcmp(driver, "dummy") != 0;
}

void syncFrameSize(Window& window, session::Session& session) {
    int w = 0;
    int h = 0;
    window.drawableSize(w, h);
    session.setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// The game's files and sound, and a director drawing with GL into the window.
void startSession(const Options& options, Window& window, session::Session& session) {
    useFolders(options, session.files());
    openSound(options, session);
    auto renderer = std::make_unique<pf::GlRenderer>();
    renderer->setImageCopies(!options.quads);
    renderer->setHiddenLayersSkipped(!options.quads);
    int width = 0;
    int height = 0;
    window.drawableSize(width, height);
    session.start(std::move(renderer), "makeover", static_cast<float>(width),
                  static_cast<float>(height));
    session.director().setSkipsUnchangedFrames(!options.everyFrame);
    session.director().setTightShapes(!options.quads);
}

// Fixed step, no real time: the same script gives the same frames on every run.
int playScript(script::Script script, Window& window, EventPump& pump, session::Session& session,
               const bool& quitAsked) {
    const auto player = session.scriptPlayer(std::move(script), [&](int width, int height) {
        window.resize(width, height);
        syncFrameSize(window, session);
    });
    bool drawn = false;
    while (!quitAsked && pump.poll() && session.scriptFrame(*player, drawn)) {
        if (drawn) window.present();
    }
    return player->ok() ? 0 : 1;
}

// Without vsync, or for a frame at rest (nothing presented, so nothing waits for the
// display), sleeps out the rest of a 60 Hz frame instead of spinning; an event ends the
// sleep, so that a touch is answered at once.
void waitForNextFrame(EventPump& pump, Uint64 frameStart, double frequency) {
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = 1.0 / 60.0 - spent;
    if (left > 0.001) pump.waitAtMost(static_cast<int>(left * 1000.0));
}

// Real time, measured and clamped so that a stall never makes the game jump far ahead.
int playInteractive(Window& window, EventPump& pump, session::Session& session,
                    const bool& quitAsked) {
    const pf::Director& director = session.director();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quitAsked && pump.poll()) {
        if (!director.isAnimating()) {
            pump.waitBriefly();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const bool drawn = session.step(static_cast<double>(now - last) / frequency);
        last = now;
        if (drawn) window.present();
        if (!drawn || !window.hasVsync()) waitForNextFrame(pump, now, frequency);
    }
    return 0;
}

}  // namespace

int runProgram(const Options& options) {
    if (options.log) printLogToStdout();

    std::optional<script::Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = script::loadScript(options.script, error);
        if (!script) {
            std::fprintf(stderr, "makeover: %s\n", error.c_str());
            return 2;
        }
    }

    if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "makeover: cannot start SDL video: %s\n", SDL_GetError());
        return 1;
    }
    if (!options.headless && !hasDisplay()) {
        std::fprintf(stderr, "makeover: no display to open a window on (use --headless)\n");
        SDL_Quit();
        return 1;
    }

    int exitCode = 0;
    {
        // The library is "loaded": the game creates its application object.
        game::LoadedLibrary library;
        pf::Application& app = library.app();

        std::string error;
        auto window = Window::open(
            {options.width, options.height, options.headless, app.surfaceAttributes()}, error);
        if (!window) {
            std::fprintf(stderr, "makeover: %s\n", error.c_str());
            SDL_Quit();
            return 1;
        }

        // After the window: its GL objects go before the context does.
        session::Session session;
        startSession(options, *window, session);

        bool quitAsked = false;
        // While it lives, the desktop host is the host the game's bridge calls.
        DesktopHost host(session.files().writableDirectory(), [&quitAsked] { quitAsked = true; });

        session.launch(app);
        EventPump pump(*window, session);
        pump.setEveryPoll([&host] { host.poll(); });
        exitCode = script ? playScript(std::move(*script), *window, pump, session, quitAsked)
                          : playInteractive(*window, pump, session, quitAsked);
    }
    SDL_Quit();
    return exitCode;
}

}  // namespace desktop
