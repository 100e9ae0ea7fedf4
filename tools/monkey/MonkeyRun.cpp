#include "MonkeyRun.h"

#include <cxxabi.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <typeinfo>

#include "MonkeyEvents.h"
#include "app/launch/Library.h"
#include "host/RecordingHost.h"
#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/core/KeyCode.h"
#include "platform/core/Scene.h"
#include "platform/core/View.h"
#include "platform/io/FileSystem.h"
#include "platform/render/ParticleBudget.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/OffscreenGlContext.h"
#include "session/Session.h"

namespace monkey {
namespace {

constexpr int kTouch = 0;

// The demangler returns a buffer from malloc, hence the free as deleter. If it fails, the raw type
// name is used instead.
std::string demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

// The screen a scene shows: its first child of a class of the game's own (the screen's
// layer), not one of the platform's (pf::).
const pf::Node* screenOf(pf::Director& d) {
    const pf::Scene* scene = d.runningScene();
    if (scene == nullptr) return nullptr;
    for (const auto& child : scene->children()) {
        // rfind with position 0 matches at the very start only, so it tests for the prefix. When
        // no child qualifies, the scene itself counts as the screen.
        if (demangled(typeid(*child)).rfind("pf::", 0) != 0) return child.get();
    }
    return scene;
}

class TempFolder {
  public:
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "makeover-monkey-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs the string's own
        // buffer. On failure the path stays empty, and the destructor then removes nothing.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempFolder() {
        // The error code keeps remove_all from throwing out of a destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// The game, booted on a session as the desktop program boots it, drawing with `renderer`.
class Game {
  public:
    Game(const RunOptions& options, std::unique_ptr<pf::Renderer> renderer) {
        pf::FileSystem& files = session_.files();
        files.addSearchPath(options.resources.empty() ? MAKEOVER_RESOURCE_DIR : options.resources);
        files.setWritableDirectory(writable_.path());
        session_.start(std::move(renderer), "monkey", float(options.width), float(options.height));
        // As the desktop draws: a frame that shows nothing new is not drawn.
        session_.director().setSkipsUnchangedFrames(true);
        // Drawing nothing, the game needs its images' sizes and outlines, not their pixels.
        if (!options.gl) session_.director().textureCache().setPixelsDropped(true);
        session_.launch(library_.app());
    }

    pf::Director& director() { return session_.director(); }
    session::Session& session() { return session_; }
    host::RecordingHost& host() { return host_; }
    void frames(int n, Stats& stats) {
        session_.stepFixed(n);
        stats.frames += n;
    }
    pf::Vec2 toView(pf::Vec2 p) { return session_.director().view().drawingToView(p); }

  private:
    TempFolder writable_;
    game::LoadedLibrary library_;
    host::RecordingHost host_;
    session::Session session_;
};

void perform(const Event& e, Game& g, Stats& stats) {
    pf::Director& d = g.director();
    switch (e.kind) {
        case Event::Kind::Tap:
            d.touchDown(kTouch, g.toView(e.from));
            g.frames(1, stats);
            d.touchUp(kTouch, g.toView(e.from));
            g.frames(1, stats);
            break;
        case Event::Kind::Drag:
            d.touchDown(kTouch, g.toView(e.from));
            g.frames(1, stats);
            for (int i = 1; i <= e.frames; ++i) {
                d.touchMove(kTouch,
                            g.toView(e.from + (e.to - e.from) * (float(i) / float(e.frames))));
                g.frames(1, stats);
            }
            d.touchUp(kTouch, g.toView(e.to));
            g.frames(1, stats);
            break;
        case Event::Kind::Back:
            d.keyDown(pf::KeyCode::Back);
            d.keyUp(pf::KeyCode::Back);
            g.frames(1, stats);
            break;
        case Event::Kind::Wait:
            g.frames(e.frames, stats);
            break;
        case Event::Kind::Background:
            // Away for a while: no frames run while the game is in the background.
            g.session().enterBackground();
            g.session().enterForeground();
            g.frames(1, stats);
            break;
        case Event::Kind::Count:
            break;
    }
}

// An empty string means that all is well. The scene is checked first, and the first failure is the
// one reported.
std::string brokenInvariant(pf::Director& d) {
    if (d.runningScene() == nullptr) return "no scene is running";
    const auto& budget = *d.particleBudget();
    if (budget.live() > budget.most()) return "more particles alive than the budget";
    return {};
}

}  // namespace

Stats play(const RunOptions& options) {
    Stats stats;
    // Before the game: the renderer's GL objects go while the context is still current.
    std::unique_ptr<pf::OffscreenGlContext> context;
    std::unique_ptr<pf::Renderer> renderer;
    if (options.gl) {
        std::string error;
        context = pf::OffscreenGlContext::create(options.width, options.height, error);
        if (!context || !context->makeCurrent()) {
            stats.problem = "no offscreen GL context: " + error;
            return stats;
        }
        auto gl = std::make_unique<pf::GlRenderer>();
        gl->setImageCopies(true);  // as the desktop draws
        renderer = std::move(gl);
    } else {
        renderer = std::make_unique<pf::NullRenderer>();
    }
    {
        Game game(options, std::move(renderer));
        EventSource source(options.seed);
        game.frames(1, stats);
        for (; stats.events < options.events; ++stats.events) {
            pf::Director& d = game.director();
            const pf::Node* screen = screenOf(d);
            const pf::Rect visible(d.visibleOrigin().x, d.visibleOrigin().y, d.visibleSize().width,
                                   d.visibleSize().height);
            const Event e = source.next(visible, screen);
            ++stats.eventsOnScreen[screen ? demangled(typeid(*screen)) : "(none)"];
            ++stats.eventsOfKind[nameOf(e.kind)];
            perform(e, game, stats);
            stats.mostParticles = std::max(stats.mostParticles, long(d.particleBudget()->live()));
            stats.problem = brokenInvariant(d);
            if (!stats.problem.empty()) break;
        }
        stats.photos = long(game.host().count("ShareDialog Image_Save.png"));
        stats.quits = long(game.host().count("BackButtonClicked"));
    }
    return stats;
}

}  // namespace monkey
