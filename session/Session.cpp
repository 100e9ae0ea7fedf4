#include "session/Session.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Application.h"
#include "platform/core/View.h"
#include "platform/io/Png.h"

namespace session {

Session::Session() {
    setSound(nullptr, Sound::Plain);
}

// The director goes first: its scenes hold textures the renderer knows, and sounds the
// audio player plays.
Session::~Session() {
    director_.reset();
    ownRenderer_.reset();
}

void Session::setSound(std::unique_ptr<pf::AudioPlayer> device, Sound sound) {
    recorder_.reset();
    device_ = device ? std::move(device) : std::make_unique<pf::NullAudioPlayer>();
    audio_ = device_.get();
    if (sound == Sound::Recorded) {
        recorder_ = std::make_unique<pf::RecordingAudioPlayer>(device_.get());
        audio_ = recorder_.get();
    }
}

void Session::start(std::unique_ptr<pf::Renderer> renderer, const char* viewName, float width,
                    float height) {
    ownRenderer_ = std::move(renderer);
    start(*ownRenderer_, viewName, width, height);
}

void Session::start(pf::Renderer& renderer, const char* viewName, float width, float height) {
    renderer_ = &renderer;
    director_ = std::make_unique<pf::Director>(pf::Services{&files_, audio_, renderer_});
    director_->setView(std::make_unique<pf::View>(viewName));
    setFrameSize(width, height);
}

void Session::setFrameSize(float width, float height) {
    director_->view().setFrameSize(width, height);
}

bool Session::launch(pf::Application& app) {
    app_ = &app;
    const bool launched = app.onLaunched();
    if (background_) app.onEnterBackground();
    return launched;
}

bool Session::step(double seconds) {
    const double dt = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLongestStep) : 0.0;
    return director_->step(static_cast<float>(dt));
}

void Session::stepFixed(int frames) {
    for (int i = 0; i < frames; ++i) director_->step(kFixedStep);
}

bool Session::saveShot(const std::string& path) {
    const pf::Image image = renderer_->readWindow();
    return !image.empty() && pf::savePngRgb(image, path);
}

std::unique_ptr<script::ScriptPlayer> Session::scriptPlayer(script::Script script,
                                                            script::ScriptPlayer::Resizer resize) {
    return std::make_unique<script::ScriptPlayer>(
        std::move(script), *director_, [this](const std::string& path) { return saveShot(path); },
        std::move(resize));
}

bool Session::scriptFrame(script::ScriptPlayer& player, bool& drawn) {
    drawn = false;
    if (!player.beforeFrame()) return false;
    // A shot reads the frame back, so that frame is drawn even when it shows nothing new.
    if (player.shotDue()) director_->redraw();
    drawn = director_->step(kFixedStep);
    player.afterDraw();
    return true;
}

bool Session::enterBackground() {
    if (background_) return false;
    background_ = true;
    if (app_ != nullptr) app_->onEnterBackground();
    return true;
}

bool Session::enterForeground() {
    if (!background_) return false;
    background_ = false;
    if (app_ != nullptr) app_->onEnterForeground();
    return true;
}

}  // namespace session
