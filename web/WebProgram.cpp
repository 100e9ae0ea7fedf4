#include "web/WebProgram.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "app/launch/Library.h"
#include "app/launch/MakeoverApp.h"
#include "app/launch/Preload.h"
#include "platform/core/Application.h"
#include "platform/io/Log.h"
#include "platform/io/Png.h"
#include "web/Canvas.h"

// web/library.js
extern "C" {
void makeover_first_frame();
void makeover_session_ended(int exitCode);
void makeover_waiting(int waiting);
}

namespace web {
namespace {

// A scripted session gives the page back its thread after this much work in one browser
// frame, so that the tab stays responsive while the session runs ahead of real time.
constexpr double kScriptBudgetMs = 40.0;
constexpr double kLongestStep = 0.1;  // seconds: a stall never makes the game jump far

int createContext(const pf::SurfaceAttributes& surface) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Opaque, as a window is: the page must not show through what the game draws.
    attributes.alpha = EM_FALSE;
    attributes.depth = surface.depthBits > 0;
    attributes.stencil = surface.stencilBits > 0;
    attributes.antialias = surface.samples > 0;
    attributes.premultipliedAlpha = EM_TRUE;
    attributes.majorVersion = 1;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) return 0;
    emscripten_webgl_make_context_current(context);
    return static_cast<int>(context);
}

}  // namespace

std::unique_ptr<WebProgram> WebProgram::start(const Paths& paths, std::string& error) {
    // The library is "loaded": the game creates its application object.
    game::onLibraryLoaded();
    pf::Application& app = *game::application();
    const int context = createContext(app.surfaceAttributes());
    if (context == 0) {
        error = "this browser gives no WebGL";
        game::installApplication(nullptr);
        return nullptr;
    }
    std::unique_ptr<WebProgram> program(new WebProgram(app, paths, context));
    if (auto* game = dynamic_cast<game::MakeoverApp*>(&app)) {
        game->setScreenReady([self = program.get()](game::ScreenId screen) {
            return self->screenFilesArrived(screen);
        });
    }
    app.onLaunched();
    return program;
}

WebProgram::WebProgram(pf::Application& app, const Paths& paths, int context)
    : app_(app), context_(context), device_(files_), sound_(&device_) {
    files_.addSearchPath(paths.resources);
    files_.setWritableDirectory(paths.writable);
    renderer_ = std::make_unique<pf::GlRenderer>();
    director_ = std::make_unique<pf::Director>(pf::Services{&files_, &sound_, renderer_.get()});
    director_->setView(std::make_unique<pf::View>("makeover"));
    resized();
    host_ = std::make_unique<WebHost>(files_.writableDirectory(), paths.shelf);
    input_ = std::make_unique<WebInput>(*director_, app_);
    lastFrameMs_ = emscripten_get_now();
}

// The game goes before the GL objects, and they before the context.
WebProgram::~WebProgram() {
    input_.reset();
    host_.reset();
    director_.reset();
    renderer_.reset();
    game::installApplication(nullptr);
    emscripten_webgl_destroy_context(context_);
}

// The page writes each pack's files as it arrives; a screen is there once every image it
// shows is. While the game waits for one the page shows that it does.
bool WebProgram::screenFilesArrived(game::ScreenId screen) {
    bool& arrived = arrived_[static_cast<std::size_t>(screen)];
    if (!arrived) {
        const std::vector<std::string> images = game::screenImages(screen);
        arrived = std::all_of(images.begin(), images.end(),
                              [this](const std::string& image) { return files_.exists(image); });
    }
    if (arrived == waiting_) {
        waiting_ = !arrived;
        makeover_waiting(waiting_ ? 1 : 0);
    }
    return arrived;
}

void WebProgram::resized() {
    int w = 0;
    int h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    director_->view().setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

void WebProgram::pressBack() {
    input_->backKey(true);
    input_->backKey(false);
}

pf::Vec2 WebProgram::drawingToPage(float x, float y) const {
    const pf::Vec2 pixel = director_->view().drawingToView({x, y});
    const float ratio = canvasPixelsPerCssPixel();
    const float scale = ratio > 0 ? 1.0f / ratio : 1.0f;
    return {pixel.x * scale, pixel.y * scale};
}

bool WebProgram::saveWindow(const std::string& path) {
    const pf::Image image = renderer_->readWindow();
    return !image.empty() && pf::savePngRgb(image, path);
}

void WebProgram::playScript(desktop::Script script) {
    script_ = std::make_unique<desktop::ScriptPlayer>(
        std::move(script), *director_,
        [this](const std::string& path) { return saveWindow(path); });
    mode_ = Mode::Script;
}

void WebProgram::browserFrame() {
    switch (mode_) {
        case Mode::Interactive:
            stepInteractive();
            break;
        case Mode::Script:
            stepScript();
            break;
        case Mode::Stepped:
            break;
    }
    if (!firstFrameTold_ && mode_ != Mode::Stepped) {
        firstFrameTold_ = true;
        makeover_first_frame();
    }
}

void WebProgram::stepInteractive() {
    const double now = emscripten_get_now();
    const double dt = std::clamp((now - lastFrameMs_) / 1000.0, 0.0, kLongestStep);
    lastFrameMs_ = now;
    if (!director_->isAnimating()) return;
    director_->step(static_cast<float>(dt));
}

void WebProgram::stepScript() {
    const double start = emscripten_get_now();
    while (script_ && emscripten_get_now() - start < kScriptBudgetMs) {
        if (!script_->beforeFrame()) {
            const int exitCode = script_->ok() ? 0 : 1;
            script_.reset();
            mode_ = Mode::Stepped;
            pf::logTagged(pf::LogLevel::Info, "script", "session ended (%d)", exitCode);
            makeover_session_ended(exitCode);
            return;
        }
        director_->step(desktop::ScriptPlayer::kStep);
        script_->afterDraw();
    }
}

bool WebProgram::advance(int frames, const std::string& shotPath) {
    const double start = emscripten_get_now();
    for (int i = 0; i < frames; ++i) director_->step(desktop::ScriptPlayer::kStep);
    if (frames > 0) lastStepMs_ = (emscripten_get_now() - start) / frames;
    if (!firstFrameTold_ && frames > 0) {
        firstFrameTold_ = true;
        makeover_first_frame();
    }
    return shotPath.empty() || saveWindow(shotPath);
}

}  // namespace web
