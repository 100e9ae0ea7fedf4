// The native test helper's scripted session (org.makeover.host.ScriptFeed): the scripted
// sessions' reader and player (script/), with the script's points turned into the surface's
// pixels the way a phone reports touches, handed to the Java host a frame at a time.
#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Placement.h"
#include "app/launch/MakeoverApp.h"
#include "platform/core/View.h"
#include "script/Script.h"
#include "script/ScriptPlayer.h"

namespace {

enum Kind { kDown = 0, kMove = 1, kUp = 2, kBack = 3, kResize = 4 };

// The script's points in the pixels of a surface of the game's shape: the game's own view
// (its design size, fixed height) maps them.
class PixelInput final : public script::ScriptInput {
  public:
    PixelInput(int width, int height) {
        view_.setDesignResolution(game::kDesignWidth, game::kDesignHeight,
                                  pf::View::Policy::FixedHeight);
        view_.setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }
    void touchDown(int id, pf::Vec2 point) override { add(kDown, id, point); }
    void touchMove(int id, pf::Vec2 point) override { add(kMove, id, point); }
    void touchUp(int id, pf::Vec2 point) override { add(kUp, id, point); }
    void backKey() override { events_.insert(events_.end(), {float(kBack), 0, 0, 0}); }
    // The screen on show keeps the shape it was built for in the new surface, as the game's
    // view does: later points map onto it (a script resizes once per screen).
    void resize(int width, int height) override {
        view_.showShape(view_.shownSize());
        view_.setFrameSize(static_cast<float>(width), static_cast<float>(height));
        events_.insert(events_.end(), {float(kResize), 0, float(width), float(height)});
    }

    // Moving the list out leaves it empty, so the next frame starts without this one's events.
    std::vector<float> take() { return std::move(events_); }

  private:
    void add(Kind kind, int id, pf::Vec2 point) {
        const pf::Vec2 pixel = view_.drawingToView(point);
        events_.insert(events_.end(), {float(kind), float(id), pixel.x, pixel.y});
    }
    pf::View view_;
    std::vector<float> events_;
};

struct Feed {
    std::unique_ptr<PixelInput> input;
    std::unique_ptr<script::ScriptPlayer> player;
    std::vector<std::string> shots;
};

// Allocated once and never freed, so the session lasts from one Java call to the next and no
// destructor runs at exit.
Feed& feed() {
    static auto* f = new Feed();
    return *f;
}

// Copies the characters so that the Java string's buffer can be released at once; a null string or
// a failed conversion gives an empty result.
std::string text(JNIEnv* env, jstring s) {
    if (s == nullptr) return {};
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (chars == nullptr) return {};
    std::string copy = chars;
    env->ReleaseStringUTFChars(s, chars);
    return copy;
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_org_makeover_host_ScriptFeed_load(JNIEnv* env, jclass, jstring path,
                                                                 jint width, jint height) {
    std::string error;
    std::optional<script::Script> script = script::loadScript(text(env, path), error);
    if (!script) return env->NewStringUTF(error.c_str());
    Feed& f = feed();
    f.player.reset();
    f.input = std::make_unique<PixelInput>(width, height);
    f.player = std::make_unique<script::ScriptPlayer>(std::move(*script), *f.input,
                                                      [&f](const std::string& shot) {
                                                          f.shots.push_back(shot);
                                                          return true;
                                                      });
    return nullptr;
}

// Returns null when no script is loaded or the player's beforeFrame() refuses, while a frame
// without input gives an empty array. A press and a move in one frame give eight floats, in the
// order the player issued them.
JNIEXPORT jfloatArray JNICALL Java_org_makeover_host_ScriptFeed_nextFrame(JNIEnv* env, jclass) {
    Feed& f = feed();
    if (!f.player || !f.player->beforeFrame()) return nullptr;
    const std::vector<float> events = f.input->take();
    jfloatArray array = env->NewFloatArray(static_cast<jsize>(events.size()));
    if (array != nullptr) {
        env->SetFloatArrayRegion(array, 0, static_cast<jsize>(events.size()), events.data());
    }
    return array;
}

JNIEXPORT jobjectArray JNICALL Java_org_makeover_host_ScriptFeed_shotsDue(JNIEnv* env, jclass) {
    Feed& f = feed();
    // Cleared before afterDraw() runs, so the result holds just the shots reported during this
    // call.
    f.shots.clear();
    if (f.player) f.player->afterDraw();
    jclass stringClass = env->FindClass("java/lang/String");
    if (stringClass == nullptr) return nullptr;
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(f.shots.size()), stringClass, nullptr);
    env->DeleteLocalRef(stringClass);
    if (array == nullptr) return nullptr;
    for (size_t i = 0; i < f.shots.size(); ++i) {
        jstring shot = env->NewStringUTF(f.shots[i].c_str());
        if (shot == nullptr) return nullptr;
        env->SetObjectArrayElement(array, static_cast<jsize>(i), shot);
        // Released on each turn so that a long list of shots does not pile up local references.
        env->DeleteLocalRef(shot);
    }
    return array;
}

}  // extern "C"
