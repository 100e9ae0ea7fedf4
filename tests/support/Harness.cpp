#include "support/Harness.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/KeyCode.h"
#include "platform/core/View.h"

namespace test {

namespace {

// mkdtemp replaces the X's in the string itself, hence the mutable data(). On failure the result
// is empty, and the harness then neither sets nor removes a writable folder.
std::string makeTempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "makeover-test-XXXXXX").string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

Harness::Harness(int frameWidth, int frameHeight)
    : Harness(HarnessOptions{frameWidth, frameHeight, {}, nullptr}) {}

Harness::Harness(HarnessOptions options)
    : writable_(makeTempDir()), session_(std::make_unique<session::Session>()) {
    pf::FileSystem& files = session_->files();
    for (const std::string& dir : options.searchPaths) files.addSearchPath(dir);
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    if (!writable_.empty()) files.setWritableDirectory(writable_);

    session_->setSound(nullptr, session::Session::Sound::Recorded);
    const float width = float(options.frameWidth);
    const float height = float(options.frameHeight);
    if (options.renderer != nullptr) {
        session_->start(*options.renderer, "harness", width, height);
    } else {
        session_->start(std::make_unique<pf::NullRenderer>(), "harness", width, height);
    }
    director().view().setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
}

Harness::~Harness() {
    session_.reset();
    if (!writable_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(writable_, ec);
    }
}

void Harness::run(std::unique_ptr<pf::Scene> scene) {
    director().runWithScene(std::move(scene));
}

bool Harness::launch(pf::Application& app) {
    return session_->launch(app);
}

void Harness::step(int frames) {
    session_->stepFixed(frames);
}

void Harness::advance(double seconds) {
    step(static_cast<int>(std::lround(seconds / double(kFrame))));
}

pf::Vec2 Harness::toView(float x, float y) const {
    return session_->director().view().drawingToView({x, y});
}

void Harness::down(float x, float y) {
    director().touchDown(0, toView(x, y));
}

void Harness::move(float x, float y) {
    director().touchMove(0, toView(x, y));
}

void Harness::up(float x, float y) {
    director().touchUp(0, toView(x, y));
}

void Harness::tap(float x, float y) {
    down(x, y);
    step();
    up(x, y);
    step();
}

void Harness::drag(float x1, float y1, float x2, float y2, double seconds) {
    // 0.1 s gives 6 moves, 0 s still gives one.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / double(kFrame))));
    down(x1, y1);
    step();
    for (int i = 1; i <= moves; ++i) {
        const float t = float(i) / float(moves);
        // The last move takes the end point itself, free of interpolation rounding.
        if (i == moves) {
            move(x2, y2);
        } else {
            move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
        step();
    }
    up(x2, y2);
    step();
}

void Harness::back() {
    director().keyDown(pf::KeyCode::Back);
    director().keyUp(pf::KeyCode::Back);
    step();
}

}  // namespace test
