#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/render/Renderer.h"
#include "session/Session.h"

namespace pf {
class Application;
}

namespace test {

struct HarnessOptions {
    int frameWidth = 768;
    int frameHeight = 1024;
    // Searched before the generated resources, so a fixture can stand in for an asset.
    std::vector<std::string> searchPaths;
    // Drawing backend; null: one that draws nothing. Must outlive the harness.
    pf::Renderer* renderer = nullptr;
};

// Boots the platform headless for a scenario, on a session as every host does: files from
// the generated resources (plus extra folders), a recording audio player, a renderer (null
// by default), a director whose
// view has the given frame size and the 768 x 1024 fixed-height design, and a log capture.
// The writable directory is a fresh temporary folder, removed with the harness.
//
// Frames are 1/60 s. Touches are given in design units (y up) and sent as view pixels, as
// a host would; they are delivered at the start of the next frame, so down/move/up queue
// only and tap/drag/back also run frames.
class Harness {
  public:
    static constexpr float kFrame = session::Session::kFixedStep;

    explicit Harness(int frameWidth = 768, int frameHeight = 1024);
    explicit Harness(HarnessOptions options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Runs the first scene (it enters at once).
    void run(std::unique_ptr<pf::Scene> scene);
    // Calls the application's launch step, as a host does once the director exists.
    bool launch(pf::Application& app);

    void step(int frames = 1);
    // As many whole frames as fit in `seconds` (rounded to the nearest frame).
    void advance(double seconds);

    void down(float x, float y);
    void move(float x, float y);
    void up(float x, float y);
    // down, a frame, up, a frame.
    void tap(float x, float y);
    // down at the start and a frame; then one move per frame along the line for `seconds`
    // (at least one), ending on the end point; then up there and a frame.
    void drag(float x1, float y1, float x2, float y2, double seconds);
    // Back key down and up, then a frame.
    void back();

    pf::Director& director() { return session_->director(); }
    pf::FileSystem& files() { return session_->files(); }
    pf::RecordingAudioPlayer& audioPlayer() { return *session_->recorder(); }
    pf::Renderer& renderer() { return session_->renderer(); }
    const std::vector<std::string>& log() const { return capture_.lines(); }
    const pf::LogCapture& logCapture() const { return capture_; }
    const std::vector<std::string>& audio() const { return session_->recorder()->calls(); }
    pf::Scene* scene() const { return session_->director().runningScene(); }
    const std::string& writableDirectory() const { return writable_; }

    // The first node of that name under the running scene, as T (null if none or not a T).
    template <class T = pf::Node>
    T* find(const std::string& name) const {
        pf::Scene* s = scene();
        return s ? dynamic_cast<T*>(s->findByName(name)) : nullptr;
    }

  private:
    pf::Vec2 toView(float x, float y) const;

    // Declared in the order they must exist: the capture first, the session last.
    pf::LogCapture capture_;
    std::string writable_;
    std::unique_ptr<session::Session> session_;
};

}  // namespace test
