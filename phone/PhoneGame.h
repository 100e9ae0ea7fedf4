#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "phone/RestoringRenderer.h"
#include "platform/audio/pcm/MixingAudioPlayer.h"
#include "platform/io/FileSystem.h"
#include "session/Session.h"

namespace pf {
class Application;
}  // namespace pf

namespace phone {

// The game as a phone's host activity drives it, one call per event of the activity:
// the directories before the surface, the surface (and again whenever the GL context was
// lost), one frame per vsync, touches in the surface's pixels (origin top left), the back
// key, and the trips to the background and back. Everything runs on the caller's thread;
// the host makes its GL context current there before surfaceCreated and each drawFrame.
//
// A call that comes at the wrong time or with nonsense is dropped with one "phone" log line
// per kind of mistake, never a crash: a frame or a touch before the surface, a surface of
// no size, a null directory, a second pause or a resume without a pause, a frame asked
// for from inside a frame (a host callback that calls back into the game). The audio calls
// are logged ("audio" lines) and mixed here; the host pulls the samples (renderAudio).
class PhoneGame {
  public:
    explicit PhoneGame(pf::Application& app);
    ~PhoneGame();
    PhoneGame(const PhoneGame&) = delete;
    PhoneGame& operator=(const PhoneGame&) = delete;

    // Where the game's files are (null is refused).
    void setResourceDirectory(const char* dir);
    // The resources as one archive, `length` bytes at `offset` in the file `fd` is open on
    // (a duplicate of the descriptor is kept). One that cannot be read is refused with its
    // reason; the search path stays as it was.
    void setResourceArchive(int fd, std::int64_t offset, std::int64_t length);
    // Where the photo goes (null is refused; the directory in use stays).
    void setWritableDirectory(const char* dir);

    // The GL surface exists, its context current: the first one launches the game; any
    // later one means the context was lost, and the renderer is made again in the new one.
    void surfaceCreated(int width, int height, float density);
    void surfaceChanged(int width, int height);
    // One frame, `seconds` after the last (clamped to 0 .. 0.1 s, as a stall must not
    // make the game jump ahead). While in the background nothing moves or is drawn.
    void drawFrame(float seconds);

    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id);
    void backKey();

    // The activity went to the background / came back: the frame loop and the sound stop
    // and restart; touches under way are cancelled.
    void pause();
    void resume();

    // The next `frames` frames of the game's sound, 16-bit stereo interleaved at `rate`
    // frames a second. From any thread (the host's audio thread), at the same time as the
    // other calls: it touches nothing but the mixer, which has its own lock.
    void renderAudio(std::int16_t* out, std::size_t frames, int rate) {
        mixer_.render(out, frames, rate);
    }

    bool hasSurface() const { return session_.started(); }
    const pf::FileSystem& files() const { return session_.files(); }

  private:
    enum class Phase { Down, Move, Up };
    void touch(Phase phase, int id, float x, float y);
    bool readyFor(const char* call);
    void launch(int width, int height);
    void remakeRenderer();
    void cancelTouches();
    // One log line per kind of mistake, so that a host repeating it every frame is heard once.
    void refuse(const std::string& kind, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));

    pf::Application& app_;
    session::Session session_;
    pf::MixingAudioPlayer& mixer_;           // the session's sound
    RestoringRenderer* renderer_ = nullptr;  // the session's, once there is a surface
    std::set<int> touches_;                  // ids down and not yet up
    std::set<std::string> refused_;
    bool inFrame_ = false;
    bool reportRestored_ = false;  // the first frame after a lost context says what it restored
};

}  // namespace phone
