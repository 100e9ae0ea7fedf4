#include "phone/PhoneGame.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "platform/core/Application.h"
#include "platform/core/Director.h"
#include "platform/core/View.h"
#include "platform/io/Log.h"
#include "platform/io/ResourceArchive.h"
#include "platform/render/gl/GlRenderer.h"

namespace phone {

namespace {

constexpr const char* kTag = "phone";
constexpr const char* kViewName = "makeover";
constexpr float kLongestStep = 0.1f;

void say(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void say(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    pf::logTaggedList(pf::LogLevel::Info, kTag, fmt, args);
    va_end(args);
}

bool finite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

}  // namespace

PhoneGame::PhoneGame(pf::Application& app) : app_(app) {}

// The director goes first: its scenes hold textures the renderer's backend knows.
PhoneGame::~PhoneGame() {
    director_.reset();
    renderer_.dropBackend();
}

void PhoneGame::refuse(const std::string& kind, const char* fmt, ...) {
    if (!refused_.insert(kind).second) return;
    va_list args;
    va_start(args, fmt);
    pf::logTaggedList(pf::LogLevel::Warning, kTag, fmt, args);
    va_end(args);
}

void PhoneGame::setResourceDirectory(const char* dir) {
    if (dir == nullptr || *dir == '\0') {
        refuse("resources", "setResourceDirectory: no directory given; ignored");
        return;
    }
    files_.addSearchPath(dir);
    say("resources in %s", dir);
}

void PhoneGame::setResourceArchive(int fd, std::int64_t offset, std::int64_t length) {
    if (fd < 0 || offset < 0 || length <= 0) {
        refuse("archive",
               "setResourceArchive: descriptor %d, %lld bytes at %lld is no archive; "
               "ignored",
               fd, static_cast<long long>(length), static_cast<long long>(offset));
        return;
    }
    std::string why;
    std::shared_ptr<const pf::ResourceArchive> archive = pf::ResourceArchive::open(
        fd, static_cast<std::uint64_t>(offset), static_cast<std::uint64_t>(length), &why);
    if (!archive) {
        refuse("archive contents", "setResourceArchive: %s; ignored", why.c_str());
        return;
    }
    say("resources from an archive of %zu files, %lld bytes at %lld of descriptor %d",
        archive->fileCount(), static_cast<long long>(length), static_cast<long long>(offset), fd);
    files_.addArchive(std::move(archive));
}

void PhoneGame::setWritableDirectory(const char* dir) {
    if (dir == nullptr || *dir == '\0') {
        refuse("writable", "setWritableDirectory: no directory given; the photo still goes to %s",
               files_.writableDirectory().c_str());
        return;
    }
    files_.setWritableDirectory(dir);
    say("writable directory %s", dir);
}

void PhoneGame::surfaceCreated(int width, int height, float density) {
    if (width <= 0 || height <= 0) {
        refuse("surface size",
               "surfaceCreated: a surface of %d x %d pixels cannot be drawn on; ignored", width,
               height);
        return;
    }
    say("surface created: %d x %d pixels, density %.2f", width, height, density);
    if (director_) {
        remakeRenderer();
        director_->view().setFrameSize(static_cast<float>(width), static_cast<float>(height));
        return;
    }
    launch(width, height);
}

void PhoneGame::launch(int width, int height) {
    renderer_.setBackend(std::make_unique<pf::GlRenderer>());
    director_ = std::make_unique<pf::Director>(pf::Services{&files_, &audio_, &renderer_});
    director_->setView(std::make_unique<pf::View>(kViewName));
    director_->view().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    app_.onLaunched();
    // Sent to the background before it had a surface: it starts there.
    if (background_) app_.onEnterBackground();
}

// The old context and every GL object in it are gone; the images are uploaded again from
// their files as they are drawn.
void PhoneGame::remakeRenderer() {
    say("the GL context was lost: the renderer is made again and the images uploaded again");
    renderer_.remakeAfterLostContext([] { return std::make_unique<pf::GlRenderer>(); });
    reportRestored_ = true;
}

void PhoneGame::surfaceChanged(int width, int height) {
    if (!readyFor("surfaceChanged")) return;
    if (width <= 0 || height <= 0) {
        refuse("surface size",
               "surfaceChanged: a surface of %d x %d pixels cannot be drawn on; ignored", width,
               height);
        return;
    }
    director_->view().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

bool PhoneGame::readyFor(const char* call) {
    if (director_) return true;
    refuse(std::string("early ") + call, "%s before surfaceCreated: there is no scene yet; ignored",
           call);
    return false;
}

void PhoneGame::drawFrame(float seconds) {
    if (!readyFor("drawFrame")) return;
    if (inFrame_) {
        refuse("nested frame", "drawFrame from inside a frame (a host callback?); ignored");
        return;
    }
    if (background_) {
        refuse("background frame", "drawFrame while in the background: nothing moves until resume");
        return;
    }
    const float dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestStep) : 0.0f;
    inFrame_ = true;
    director_->step(dt);
    inFrame_ = false;
    if (reportRestored_) {
        reportRestored_ = false;
        say("the first frame in the new context read %d images again from their files",
            renderer_.restoredCount());
    }
}

void PhoneGame::touch(Phase phase, int id, float x, float y) {
    static constexpr const char* kNames[] = {"touchDown", "touchMove", "touchUp"};
    const char* name = kNames[static_cast<int>(phase)];
    if (!readyFor(name)) return;
    if (!finite(x, y)) {
        refuse(std::string("nan ") + name, "%s at a point that is not a number; ignored", name);
        return;
    }
    const pf::Vec2 pixel{x, y};
    switch (phase) {
        case Phase::Down:
            touches_.insert(id);
            director_->touchDown(id, pixel);
            break;
        case Phase::Move:
            director_->touchMove(id, pixel);
            break;
        case Phase::Up:
            touches_.erase(id);
            director_->touchUp(id, pixel);
            break;
    }
}

void PhoneGame::touchDown(int id, float x, float y) {
    touch(Phase::Down, id, x, y);
}
void PhoneGame::touchMove(int id, float x, float y) {
    touch(Phase::Move, id, x, y);
}
void PhoneGame::touchUp(int id, float x, float y) {
    touch(Phase::Up, id, x, y);
}

void PhoneGame::touchCancel(int id) {
    if (!readyFor("touchCancel")) return;
    touches_.erase(id);
    director_->touchCancel(id);
}

void PhoneGame::backKey() {
    if (!readyFor("backKey")) return;
    director_->keyDown(pf::KeyCode::Back);
    director_->keyUp(pf::KeyCode::Back);
}

void PhoneGame::cancelTouches() {
    for (int id : touches_) director_->touchCancel(id);
    touches_.clear();
}

void PhoneGame::pause() {
    if (background_) {
        refuse("pause twice", "pause while already in the background; ignored");
        return;
    }
    background_ = true;
    say("to the background");
    if (!director_) return;
    cancelTouches();
    app_.onEnterBackground();
}

void PhoneGame::resume() {
    if (!background_) {
        refuse("resume", "resume while not in the background; ignored");
        return;
    }
    background_ = false;
    say("to the foreground");
    if (director_) app_.onEnterForeground();
}

}  // namespace phone
