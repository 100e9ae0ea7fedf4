// The game's entry in the page. The page (web/page/) starts it with its arguments:
//   (none)                play
//   --script FILE         play a scripted session from the page's file system, fixed step
//   --stepped             frames only when the page calls makeover_advance
// and calls the functions below from its scripts.
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/io/Log.h"
#include "script/Script.h"
#include "web/WebProgram.h"

// web/library.js
extern "C" void makeover_session_ended(int exitCode);

namespace {

// The one program of the page: the browser calls back into it after main has returned.
std::unique_ptr<web::WebProgram> program;

// Every log line goes to the page's console as "[tag] message", in order.
void printLog() {
    pf::setLogSink([](pf::LogLevel, std::string_view tag, std::string_view message) {
        std::printf("[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                    static_cast<int>(message.size()), message.data());
        std::fflush(stdout);
    });
}

void browserFrame() {
    if (program) program->browserFrame();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int makeover_advance(int frames, const char* shotPath) {
    if (!program || program->mode() != web::WebProgram::Mode::Stepped) return 0;
    return program->advance(frames, shotPath != nullptr ? shotPath : "") ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE double makeover_step_milliseconds() {
    return program ? program->lastStepMilliseconds() : 0.0;
}

// The page point of a script point, written to xy[0], xy[1].
EMSCRIPTEN_KEEPALIVE void makeover_to_page(float x, float y, float* xy) {
    if (!program) return;
    const pf::Vec2 p = program->drawingToPage(x, y);
    xy[0] = p.x;
    xy[1] = p.y;
}

EMSCRIPTEN_KEEPALIVE void makeover_resized() {
    if (program) program->resized();
}

// A phone held sideways: the game waits in the background until it is upright again.
EMSCRIPTEN_KEEPALIVE void makeover_sideways(int sideways) {
    if (program) program->input().pageSideways(sideways != 0);
}

// The browser's back: the back key pressed and released.
EMSCRIPTEN_KEEPALIVE void makeover_back() {
    if (program) program->pressBack();
}

// The grown-ups' dialog: a digit button, and its closing (button, Escape, browser's back).
EMSCRIPTEN_KEEPALIVE void makeover_gate_digit(int digit) {
    if (program) program->host().gate().digit(digit);
}

EMSCRIPTEN_KEEPALIVE void makeover_gate_closed() {
    if (program) program->host().gate().close();
}

}  // extern "C"

int main(int argc, char** argv) {
    printLog();
    std::string scriptPath;
    bool stepped = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) scriptPath = argv[++i];
        if (std::strcmp(argv[i], "--stepped") == 0) stepped = true;
    }
    std::string error;
    std::optional<script::Script> script;
    if (!scriptPath.empty()) {
        script = script::loadScript(scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "makeover: %s\n", error.c_str());
            // A session that cannot start ends as one whose script could not be fetched.
            makeover_session_ended(2);
            return 2;
        }
    }
    program = web::WebProgram::start({"/resources", "/writable", "/photos"}, error);
    if (!program) {
        std::fprintf(stderr, "makeover: %s\n", error.c_str());
        return 1;
    }
    std::printf("[main] makeover in the browser\n");
    if (script) program->playScript(std::move(*script));
    if (stepped) program->runStepped();
    emscripten_set_main_loop(browserFrame, 0, 0);
    return 0;
}
