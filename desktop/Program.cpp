#include "desktop/Program.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "app/launch/Library.h"
#include "desktop/DesktopHost.h"
#include "desktop/EventPump.h"
#include "desktop/ScriptPlayer.h"
#include "desktop/Window.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/audio/sdl/SdlAudioPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"
#include "platform/render/gl/GlRenderer.h"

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
struct Sound {
    std::unique_ptr<pf::AudioPlayer> device;
    std::unique_ptr<pf::RecordingAudioPlayer> recorder;
    pf::AudioPlayer* player = nullptr;
};

Sound openSound(const Options& options, const pf::FileSystem& files) {
    Sound s;
    if (!options.headless) s.device = pf::SdlAudioPlayer::open(files);
    if (!s.device) s.device = std::make_unique<pf::NullAudioPlayer>();
    s.player = s.device.get();
    if (options.log) {
        s.recorder = std::make_unique<pf::RecordingAudioPlayer>(s.device.get());
        s.player = s.recorder.get();
    }
    return s;
}

pf::FileSystem makeFiles(const Options& options) {
    pf::FileSystem files;
    files.addSearchPath(options.resources.empty() ? MAKEOVER_RESOURCE_DIR : options.resources);
    if (!options.writable.empty()) files.setWritableDirectory(options.writable);
    return files;
}

// SDL falls back to drivers that show nothing when there is no display.
bool hasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 &&
           std::strcmp(driver, "dummy") != 0;
}

bool saveWindow(pf::Renderer& renderer, const std::string& path) {
    const pf::Image image = renderer.readWindow();
    return !image.empty() && pf::savePngRgb(image, path);
}

void syncFrameSize(Window& window, pf::Director& director) {
    int w = 0;
    int h = 0;
    window.drawableSize(w, h);
    director.view().setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// Fixed step, no real time: the same script gives the same frames on every run.
int playScript(Script script, Window& window, EventPump& pump, pf::Director& director,
               pf::Renderer& renderer, const bool& quitAsked) {
    ScriptPlayer player(
        std::move(script), director,
        [&](const std::string& path) { return saveWindow(renderer, path); },
        [&](int width, int height) {
            window.resize(width, height);
            syncFrameSize(window, director);
        });
    while (!quitAsked && pump.poll() && player.beforeFrame()) {
        // A shot reads the frame back, so that frame is drawn even when it shows nothing new.
        if (player.shotDue()) director.redraw();
        const bool drawn = director.step(ScriptPlayer::kStep);
        player.afterDraw();
        if (drawn) window.present();
    }
    return player.ok() ? 0 : 1;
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
int playInteractive(Window& window, EventPump& pump, pf::Director& director,
                    const bool& quitAsked) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quitAsked && pump.poll()) {
        if (!director.isAnimating()) {
            pump.waitBriefly();
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = std::clamp(static_cast<double>(now - last) / frequency, 0.0, 0.1);
        last = now;
        const bool drawn = director.step(static_cast<float>(dt));
        if (drawn) window.present();
        if (!drawn || !window.hasVsync()) waitForNextFrame(pump, now, frequency);
    }
    return 0;
}

}  // namespace

int runProgram(const Options& options) {
    if (options.log) printLogToStdout();

    std::optional<Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = loadScript(options.script, error);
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

    // The library is "loaded": the game creates its application object.
    game::onLibraryLoaded();
    pf::Application& app = *game::application();

    std::string error;
    auto window = Window::open(
        {options.width, options.height, options.headless, app.surfaceAttributes()}, error);
    if (!window) {
        std::fprintf(stderr, "makeover: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }

    pf::FileSystem files = makeFiles(options);
    Sound sound = openSound(options, files);
    int exitCode = 0;
    {
        // GL objects go before the context does: the renderer lives in this block only.
        pf::GlRenderer renderer;
        pf::Director director({&files, sound.player, &renderer});
        director.setView(std::make_unique<pf::View>("makeover"));
        director.setSkipsUnchangedFrames(!options.everyFrame);
        director.setTightShapes(!options.quads);
        renderer.setImageCopies(!options.quads);
        renderer.setHiddenLayersSkipped(!options.quads);
        syncFrameSize(*window, director);

        bool quitAsked = false;
        // While it lives, the desktop host is the host the game's bridge calls.
        DesktopHost host(files.writableDirectory(), [&quitAsked] { quitAsked = true; });

        app.onLaunched();
        EventPump pump(*window, director, app);
        pump.setEveryPoll([&host] { host.poll(); });
        exitCode =
            script ? playScript(std::move(*script), *window, pump, director, renderer, quitAsked)
                   : playInteractive(*window, pump, director, quitAsked);
    }
    game::installApplication(nullptr);
    window.reset();
    SDL_Quit();
    return exitCode;
}

}  // namespace desktop
