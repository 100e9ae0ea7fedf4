#include "phone/PhoneGame.h"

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

// The attribute makes the compiler check the arguments against the format. It sits on a separate
// declaration because GCC does not accept it in this place on a definition.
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

// The sound is mixed here and pulled by the host; its calls are logged.
pf::MixingAudioPlayer& mixIn(session::Session& session) {
    auto mixer = std::make_unique<pf::MixingAudioPlayer>(session.files());
    pf::MixingAudioPlayer& mixing = *mixer;
    session.setSound(std::move(mixer), session::Session::Sound::Recorded);
    return mixing;
}

}  // namespace

PhoneGame::PhoneGame(pf::Application& app) : app_(app), mixer_(mixIn(session_)) {}

PhoneGame::~PhoneGame() = default;

void PhoneGame::refuse(const std::string& kind, const char* fmt, ...) {
    // insert() gives false in second when the kind is already there. The set is never emptied, and
    // surfaceCreated and surfaceChanged share one kind, so a bad size logged by one keeps the
    // other quiet too.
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
    session_.files().addSearchPath(dir);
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
    session_.files().addArchive(std::move(archive));
}

void PhoneGame::setWritableDirectory(const char* dir) {
    if (dir == nullptr || *dir == '\0') {
        refuse("writable", "setWritableDirectory: no directory given; the photo still goes to %s",
               session_.files().writableDirectory().c_str());
        return;
    }
    session_.files().setWritableDirectory(dir);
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
    if (session_.started()) {
        remakeRenderer();
        session_.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        return;
    }
    launch(width, height);
}

// Sent to the background before it had a surface, the game starts there.
void PhoneGame::launch(int width, int height) {
    auto renderer = std::make_unique<RestoringRenderer>(session_.files());
    renderer->setBackend(std::make_unique<pf::GlRenderer>());
    renderer_ = renderer.get();
    session_.start(std::move(renderer), kViewName, static_cast<float>(width),
                   static_cast<float>(height));
    session_.launch(app_);
}

// The old context and every GL object in it are gone; the images are uploaded again from
// their files as they are drawn.
void PhoneGame::remakeRenderer() {
    say("the GL context was lost: the renderer is made again and the images uploaded again");
    renderer_->remakeAfterLostContext([] { return std::make_unique<pf::GlRenderer>(); });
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
    session_.setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

bool PhoneGame::readyFor(const char* call) {
    if (session_.started()) return true;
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
    if (session_.inBackground()) {
        refuse("background frame", "drawFrame while in the background: nothing moves until resume");
        return;
    }
    inFrame_ = true;
    session_.step(seconds);
    inFrame_ = false;
    if (reportRestored_) {
        reportRestored_ = false;
        say("the first frame in the new context read %d images again from their files",
            renderer_->restoredCount());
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
            session_.director().touchDown(id, pixel);
            break;
        case Phase::Move:
            session_.director().touchMove(id, pixel);
            break;
        case Phase::Up:
            touches_.erase(id);
            session_.director().touchUp(id, pixel);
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
    session_.director().touchCancel(id);
}

void PhoneGame::backKey() {
    if (!readyFor("backKey")) return;
    session_.director().keyDown(pf::KeyCode::Back);
    session_.director().keyUp(pf::KeyCode::Back);
}

void PhoneGame::cancelTouches() {
    for (int id : touches_) session_.director().touchCancel(id);
    touches_.clear();
}

// Touches under way end before the game hears that it went away.
void PhoneGame::pause() {
    if (session_.inBackground()) {
        refuse("pause twice", "pause while already in the background; ignored");
        return;
    }
    say("to the background");
    if (session_.started()) cancelTouches();
    session_.enterBackground();
}

void PhoneGame::resume() {
    if (!session_.inBackground()) {
        refuse("resume", "resume while not in the background; ignored");
        return;
    }
    say("to the foreground");
    session_.enterForeground();
}

}  // namespace phone
