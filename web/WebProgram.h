#pragma once

#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/ScreenRegistry.h"
#include "app/launch/Library.h"
#include "platform/base/Vec2.h"
#include "script/ScriptPlayer.h"
#include "session/Session.h"
#include "web/WebHost.h"
#include "web/WebInput.h"

namespace web {

// The game in the page: its WebGL context on the canvas, sound, the web host and the
// page's input, and the frames. Three ways to run:
//   interactive  frames at the browser's pace, real time (clamped, as on the desktop);
//   script       a scripted session at the fixed step, as many frames per browser frame
//                as fit, then the page is told it ended;
//   stepped      frames only when the page asks (advance), at the fixed step, with the
//                page's own input in between: real browser events at exact frames.
class WebProgram {
  public:
    enum class Mode { Interactive, Script, Stepped };

    struct Paths {
        std::string resources;  // the packaged assets
        std::string writable;   // the game's writable folder
        std::string shelf;      // offered photos
    };

    // Null (with `error` set) when there is no WebGL.
    static std::unique_ptr<WebProgram> start(const Paths& paths, std::string& error);
    ~WebProgram();
    WebProgram(const WebProgram&) = delete;
    WebProgram& operator=(const WebProgram&) = delete;

    void playScript(script::Script script);
    void runStepped() { mode_ = Mode::Stepped; }
    Mode mode() const { return mode_; }

    // One browser frame (the main loop's callback).
    void browserFrame();
    // Stepped: `frames` fixed steps, then a shot to `shotPath` when one is named.
    // False when the shot could not be saved.
    bool advance(int frames, const std::string& shotPath);
    // The canvas changed size.
    void resized();
    // The back key, pressed and released (the browser's back).
    void pressBack();
    // Page CSS pixels of a point of the visible area (script units), for a test's taps.
    pf::Vec2 drawingToPage(float x, float y) const;
    // Milliseconds of CPU the last `frames` steps took, each on average.
    double lastStepMilliseconds() const { return lastStepMs_; }
    WebHost& host() { return *host_; }
    WebInput& input() { return *input_; }

  private:
    WebProgram(std::unique_ptr<game::LoadedLibrary> library, const Paths& paths, int context);
    void stepScript();
    void stepInteractive();
    bool screenFilesArrived(game::ScreenId screen);

    std::unique_ptr<game::LoadedLibrary> library_;
    int context_;
    std::unique_ptr<session::Session> session_;
    std::unique_ptr<WebHost> host_;
    std::unique_ptr<WebInput> input_;
    std::unique_ptr<script::ScriptPlayer> script_;
    Mode mode_ = Mode::Interactive;
    double lastFrameMs_ = 0;
    double lastStepMs_ = 0;
    bool firstFrameTold_ = false;
    // Screens whose files have all arrived (they stay), and whether the page shows that
    // the game waits for some.
    std::array<bool, std::size(game::kAllScreens)> arrived_{};
    bool waiting_ = false;
};

}  // namespace web
