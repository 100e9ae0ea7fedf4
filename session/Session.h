#pragma once

#include <memory>
#include <string>

#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/io/FileSystem.h"
#include "platform/render/Renderer.h"
#include "script/ScriptPlayer.h"

namespace pf {
class Application;
}

namespace session {

// What every host runs the game on: the files, the sound, the renderer, the director and
// its view, the launch of the application, the frames (real time clamped, or the fixed
// step), shots of the window and the trips to the background and back. A host brings only
// its window or surface, its input, its audio device and its host activity.
//
// In the order a host uses it: files() (search path, writable folder); setSound(); start()
// with a renderer and the frame size, which makes the director; launch(); then frames.
// It goes in the reverse order: the director, the renderer, the sound, the files.
class Session {
  public:
    // No frame moves the game further than this (seconds): a stall never makes it jump.
    static constexpr double kLongestStep = 0.1;
    static constexpr float kFixedStep = script::ScriptPlayer::kStep;

    enum class Sound { Plain, Recorded };

    // Makes no process-wide allocator setting: a fixed mapping threshold for images was
    // measured to cost every screen change fresh zeroed pages and the frames at rest the
    // driver's heap churn, and to save no peak memory (bench/whole_game_memory.sh).
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    pf::FileSystem& files() { return files_; }
    const pf::FileSystem& files() const { return files_; }

    // The audio device (none: silence), its calls recorded (and so logged) or not.
    void setSound(std::unique_ptr<pf::AudioPlayer> device, Sound sound);
    pf::AudioPlayer& audio() { return *audio_; }
    // Null unless the sound is recorded.
    pf::RecordingAudioPlayer* recorder() { return recorder_.get(); }

    // Makes the director, drawing with `renderer` (owned, or borrowed: it must outlive the
    // session), with a view called `viewName` of `width` x `height` pixels.
    void start(std::unique_ptr<pf::Renderer> renderer, const char* viewName, float width,
               float height);
    void start(pf::Renderer& renderer, const char* viewName, float width, float height);
    bool started() const { return director_ != nullptr; }
    pf::Director& director() { return *director_; }
    const pf::Director& director() const { return *director_; }
    pf::Renderer& renderer() { return *renderer_; }
    void setFrameSize(float width, float height);

    // The application's launch step; one sent to the background before starts there.
    bool launch(pf::Application& app);

    // A frame of real time, `seconds` after the last (clamped to 0 .. kLongestStep; not a
    // number counts as 0). True when it was drawn.
    bool step(double seconds);
    // `frames` frames at the fixed step.
    void stepFixed(int frames = 1);

    // The frame last drawn, as a PNG; false when it cannot be read or written.
    bool saveShot(const std::string& path);

    // A scripted session on the director, its shots taken from the window.
    std::unique_ptr<script::ScriptPlayer> scriptPlayer(script::Script script,
                                                       script::ScriptPlayer::Resizer resize = {});
    // One frame of a scripted session: its input, the frame at the fixed step (drawn when
    // a shot is due, even if it shows nothing new), its shots. False once the session is
    // over; `drawn` says whether the frame was drawn.
    bool scriptFrame(script::ScriptPlayer& player, bool& drawn);

    // The host went to the background or came back: the application is told once per trip
    // (false for a second trip the same way). Before the launch, it is told at the launch.
    bool enterBackground();
    bool enterForeground();
    bool inBackground() const { return background_; }

  private:
    void makeDirector(const char* viewName, float width, float height);

    pf::FileSystem files_;
    std::unique_ptr<pf::AudioPlayer> device_;
    std::unique_ptr<pf::RecordingAudioPlayer> recorder_;
    pf::AudioPlayer* audio_ = nullptr;
    std::unique_ptr<pf::Renderer> ownRenderer_;
    pf::Renderer* renderer_ = nullptr;
    std::unique_ptr<pf::Director> director_;
    pf::Application* app_ = nullptr;  // once launched
    bool background_ = false;
};

}  // namespace session
