#include "web/WebProgram.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "app/launch/Library.h"
#include "app/launch/MakeoverApp.h"
#include "app/launch/Preload.h"
#include "platform/core/Application.h"
#include "platform/io/Log.h"
#include "platform/render/gl/GlRenderer.h"
#include "web/Canvas.h"
#include "web/WebAudioPlayer.h"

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

int createContext(const pf::SurfaceAttributes& surface) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Opaque, as a window is: the page must not show through what the game draws.
    attributes.alpha = EM_FALSE;
    attributes.depth = surface.depthBits > 0;
    attributes.stencil = surface.stencilBits > 0;
    attributes.antialias = surface.samples > 0;
    attributes.premultipliedAlpha = EM_TRUE;
    // The canvas keeps the last frame's pixels, so that a frame draws only what changed.
    attributes.preserveDrawingBuffer = EM_TRUE;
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
    auto library = std::make_unique<game::LoadedLibrary>();
    pf::Application& app = library->app();
    const int context = createContext(app.surfaceAttributes());
    if (context == 0) {
        error = "this browser gives no WebGL";
        return nullptr;
    }
    std::unique_ptr<WebProgram> program(new WebProgram(std::move(library), paths, context));
    if (auto* game = dynamic_cast<game::MakeoverApp*>(&app)) {
        game->setScreenReady([self = program.get()](game::ScreenId screen) {
            return self->screenFilesArrived(screen);
        });
    }
    program->session_->launch(app);
    return program;
}

WebProgram::WebProgram(std::unique_ptr<game::LoadedLibrary> library, const Paths& paths,
                       int context)
    : library_(std::move(library)),
      context_(context),
      session_(std::make_unique<session::Session>()) {
    pf::FileSystem& files = session_->files();
    files.addSearchPath(paths.resources);
    files.setWritableDirectory(paths.writable);
    session_->setSound(std::make_unique<WebAudioPlayer>(files), session::Session::Sound::Recorded);
    int width = 0;
    int height = 0;
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
    session_->start(std::make_unique<pf::GlRenderer>(), "makeover", static_cast<float>(width),
                    static_cast<float>(height));
    host_ = std::make_unique<WebHost>(files.writableDirectory(), paths.shelf);
    input_ = std::make_unique<WebInput>(*session_);
    lastFrameMs_ = emscripten_get_now();
}

// The game goes before the GL objects, and they before the context.
WebProgram::~WebProgram() {
    input_.reset();
    host_.reset();
    session_.reset();
    library_.reset();
    emscripten_webgl_destroy_context(context_);
}

// The page writes each pack's files as it arrives; a screen is there once every image it
// shows is. While the game waits for one the page shows that it does.
bool WebProgram::screenFilesArrived(game::ScreenId screen) {
    bool& arrived = arrived_[static_cast<std::size_t>(screen)];
    if (!arrived) {
        const std::vector<std::string> images = game::screenImages(screen);
        arrived = std::all_of(images.begin(), images.end(), [this](const std::string& image) {
            return session_->files().exists(image);
        });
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
    session_->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

void WebProgram::pressBack() {
    input_->backKey(true);
    input_->backKey(false);
}

pf::Vec2 WebProgram::drawingToPage(float x, float y) const {
    const pf::Vec2 pixel = session_->director().view().drawingToView({x, y});
    const float ratio = canvasPixelsPerCssPixel();
    const float scale = ratio > 0 ? 1.0f / ratio : 1.0f;
    return {pixel.x * scale, pixel.y * scale};
}

void WebProgram::playScript(script::Script script) {
    script_ = session_->scriptPlayer(std::move(script));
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
    // In stepped mode the page is told by advance(), once it has made a step.
    if (!firstFrameTold_ && mode_ != Mode::Stepped) {
        firstFrameTold_ = true;
        makeover_first_frame();
    }
}

void WebProgram::stepInteractive() {
    const double now = emscripten_get_now();
    const double seconds = (now - lastFrameMs_) / 1000.0;
    lastFrameMs_ = now;
    if (!session_->director().isAnimating()) return;
    session_->step(seconds);
}

void WebProgram::stepScript() {
    const double start = emscripten_get_now();
    bool drawn = false;
    while (script_ && emscripten_get_now() - start < kScriptBudgetMs) {
        if (!session_->scriptFrame(*script_, drawn)) {
            const int exitCode = script_->ok() ? 0 : 1;
            script_.reset();
            mode_ = Mode::Stepped;
            pf::logTagged(pf::LogLevel::Info, "script", "session ended (%d)", exitCode);
            makeover_session_ended(exitCode);
            return;
        }
    }
}

bool WebProgram::advance(int frames, const std::string& shotPath) {
    const double start = emscripten_get_now();
    session_->stepFixed(frames);
    if (frames > 0) lastStepMs_ = (emscripten_get_now() - start) / frames;
    if (!firstFrameTold_ && frames > 0) {
        firstFrameTold_ = true;
        makeover_first_frame();
    }
    return shotPath.empty() || session_->saveShot(shotPath);
}

}  // namespace web
