// The library's side of the phone host contract: JNI_OnLoad and the native methods of
// org.makeover.game.GameLibrary (host/java). docs/phone-host.md says what calls what, on
// which thread.
#include <jni.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "app/launch/Library.h"
#include "host/AdCall_Jni.h"
#include "host/GatedHost.h"
#include "host/WindowGate.h"
#include "host/jni/JniHost.h"
#include "host/jni/JniLog.h"
#include "phone/PhoneGame.h"
#include "platform/io/Log.h"

namespace {

// What the loaded library keeps: the VM, the host the game's bridge calls (the activity,
// its pages for grown-ups behind the gate the game draws), the game.
struct Library {
    JavaVM* vm = nullptr;
    std::unique_ptr<host::JniHost> host;
    std::unique_ptr<host::JniLog> log;
    std::unique_ptr<host::WindowGate> gate;
    std::unique_ptr<host::GatedHost> gated;
    std::unique_ptr<phone::PhoneGame> game;
    // The activity may call from its UI thread (touches, lifecycle) and its GL thread
    // (surface, frames); the game sees one call at a time. Recursive: a host callback made
    // during a frame may call back in (the game refuses what cannot be done then).
    std::recursive_mutex calls;
    // The host's audio thread pulls samples while the other threads call in: it waits for
    // nothing but the game's coming and going (and the mixer's own lock), never for a frame.
    std::mutex audio;
};

// Never destroyed: the VM's process may end while the activity's threads still call in,
// and a game torn down by the exit handlers under them would be a crash, not a clean end.
Library& library() {
    static auto* lib = new Library();
    return *lib;
}

// Every log line goes to the activity's log method (docs/phone-host.md), which an app
// forwards to the system log; nothing is written to standard output, which an app never
// shows.
void sendLogToTheActivity(Library& lib, JNIEnv* env) {
    lib.log = std::make_unique<host::JniLog>(lib.vm, env, host::JniHost::kActivityClass);
    const host::JniLog* log = lib.log.get();
    pf::setLogSink([log](pf::LogLevel level, std::string_view tag, std::string_view message) {
        log->write(level, tag, message);
    });
}

// Runs `call` on the game under the lock; nothing happens once the library is unloading.
template <typename Call>
void withGame(Call&& call) {
    Library& lib = library();
    std::lock_guard<std::recursive_mutex> lock(lib.calls);
    if (lib.game) call(*lib.game);
}

// The string's characters for the length of `use` (null stays null).
template <typename Use>
void withChars(JNIEnv* env, jstring text, Use&& use) {
    if (text == nullptr) {
        use(nullptr);
        return;
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (chars == nullptr) {  // out of memory: the pending error is the VM's to report
        env->ExceptionClear();
        use(nullptr);
        return;
    }
    use(chars);
    env->ReleaseStringUTFChars(text, chars);
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    Library& lib = library();
    std::lock_guard<std::recursive_mutex> lock(lib.calls);
    lib.vm = vm;
    sendLogToTheActivity(lib, static_cast<JNIEnv*>(env));
    lib.host = std::make_unique<host::JniHost>(vm);
    lib.gate = std::make_unique<host::WindowGate>();
    lib.gated = std::make_unique<host::GatedHost>(*lib.host, *lib.gate);
    AdCall_Jni::setHost(lib.gated.get());
    game::onLibraryLoaded();
    auto game = std::make_unique<phone::PhoneGame>(*game::application());
    std::lock_guard<std::mutex> audio(lib.audio);
    lib.game = std::move(game);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
    Library& lib = library();
    std::lock_guard<std::recursive_mutex> lock(lib.calls);
    {
        std::lock_guard<std::mutex> audio(lib.audio);
        lib.game.reset();
    }
    game::installApplication(nullptr);
    AdCall_Jni::setHost(nullptr);
    lib.gated.reset();
    lib.gate.reset();
    lib.host.reset();
    pf::setLogSink(nullptr);
    lib.log.reset();
    lib.vm = nullptr;
}

#define GAME_LIBRARY(name) Java_org_makeover_game_GameLibrary_##name

JNIEXPORT void JNICALL GAME_LIBRARY(setResourceDirectory)(JNIEnv* env, jclass, jstring dir) {
    withChars(env, dir, [](const char* path) {
        withGame([path](phone::PhoneGame& g) { g.setResourceDirectory(path); });
    });
}

JNIEXPORT void JNICALL GAME_LIBRARY(setResourceArchive)(JNIEnv*, jclass, jint fd, jlong offset,
                                                        jlong length) {
    withGame([=](phone::PhoneGame& g) { g.setResourceArchive(fd, offset, length); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(setWritableDirectory)(JNIEnv* env, jclass, jstring dir) {
    withChars(env, dir, [](const char* path) {
        withGame([path](phone::PhoneGame& g) { g.setWritableDirectory(path); });
    });
}

JNIEXPORT void JNICALL GAME_LIBRARY(surfaceCreated)(JNIEnv*, jclass, jint width, jint height,
                                                    jfloat density) {
    withGame([=](phone::PhoneGame& g) { g.surfaceCreated(width, height, density); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(surfaceChanged)(JNIEnv*, jclass, jint width, jint height) {
    withGame([=](phone::PhoneGame& g) { g.surfaceChanged(width, height); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(drawFrame)(JNIEnv*, jclass, jfloat seconds) {
    withGame([=](phone::PhoneGame& g) { g.drawFrame(seconds); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(touchDown)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    withGame([=](phone::PhoneGame& g) { g.touchDown(id, x, y); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(touchMove)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    withGame([=](phone::PhoneGame& g) { g.touchMove(id, x, y); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(touchUp)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    withGame([=](phone::PhoneGame& g) { g.touchUp(id, x, y); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(touchCancel)(JNIEnv*, jclass, jint id) {
    withGame([=](phone::PhoneGame& g) { g.touchCancel(id); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(backKey)(JNIEnv*, jclass) {
    withGame([](phone::PhoneGame& g) { g.backKey(); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(pause)(JNIEnv*, jclass) {
    withGame([](phone::PhoneGame& g) { g.pause(); });
}

JNIEXPORT void JNICALL GAME_LIBRARY(resume)(JNIEnv*, jclass) {
    withGame([](phone::PhoneGame& g) { g.resume(); });
}

// Fills the whole buffer (left, right interleaved) with what plays now, at `sampleRate`.
JNIEXPORT void JNICALL GAME_LIBRARY(renderAudio)(JNIEnv* env, jclass, jshortArray buffer,
                                                 jint sampleRate) {
    static std::atomic<bool> warned{false};
    if (buffer == nullptr) {
        if (!warned.exchange(true)) {
            pf::logTagged(pf::LogLevel::Warning, "phone", "renderAudio without a buffer; ignored");
        }
        return;
    }
    const auto frames = static_cast<std::size_t>(env->GetArrayLength(buffer)) / 2;
    Library& lib = library();
    std::lock_guard<std::mutex> lock(lib.audio);
    // Critical access: no copy of the samples, and no other JNI call until it is released.
    auto* samples = static_cast<std::int16_t*>(env->GetPrimitiveArrayCritical(buffer, nullptr));
    if (samples == nullptr) {
        env->ExceptionClear();
        return;
    }
    if (lib.game) {
        lib.game->renderAudio(samples, frames, sampleRate);
    } else {
        std::fill(samples, samples + 2 * frames, std::int16_t{0});
    }
    env->ReleasePrimitiveArrayCritical(buffer, samples, 0);
}

}  // extern "C"
