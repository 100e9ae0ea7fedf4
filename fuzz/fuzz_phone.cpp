// libFuzzer target: the phone library's entry points as a careless or hostile activity
// might call them: any sequence of calls, in any order, with any numbers (not a number,
// infinities, negative and huge sizes, any finger id). The game refuses what it cannot do
// and never crashes. Directories come from a small set, so that the game writes only in
// a folder of the fuzzer's own.
//
// The input is read from the front: one byte picks the call, the bytes after it are its
// arguments (missing bytes read as 0); see Call below.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/SharedState.h"
#include "app/launch/MakeoverApp.h"
#include "phone/PhoneGame.h"
#include "platform/io/Log.h"
#include "platform/render/gl/OffscreenGlContext.h"

namespace {

enum Call : std::uint8_t {
    kResources,    // byte: which directory
    kWritable,     // byte: which directory
    kSurface,      // int width, int height, float density
    kSurfaceSize,  // int width, int height
    kFrame,        // float seconds
    kTenFrames,    // ten frames of 0.1 s: the game moves on
    kTouchDown,    // int id, point
    kTouchMove,    // int id, point
    kTouchUp,      // int id, point
    kTouchCancel,  // int id
    kBack,
    kPause,
    kResume,
    kCalls
};
constexpr int kMostCalls = 400;
constexpr float kLongFrame = 0.1f;

std::string folder;
std::unique_ptr<pf::OffscreenGlContext> context;

class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t word() {
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) w |= std::uint32_t(byte()) << (8 * i);
        return w;
    }
    int integer() { return static_cast<int>(word()); }
    float real() {
        const std::uint32_t w = word();
        float f;
        std::memcpy(&f, &w, sizeof f);
        return f;
    }
    // A coordinate: an even first byte gives a whole pixel on a phone's screen, an odd one
    // any float at all.
    float coordinate() {
        if (byte() % 2 == 0) return static_cast<float>((byte() | byte() << 8) % 1400);
        return real();
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::string directory(std::uint8_t which) {
    switch (which % 5) {
        case 0:
            return {};
        case 1:
            return MAKEOVER_RESOURCE_DIR;
        case 2:
            return folder + "/writable";
        case 3:
            return folder + "/missing/deeper";
        default:
            return folder + "/a-file";
    }
}

// Null for the first choice: the activity passing no string at all.
void withDirectory(std::uint8_t which, void (phone::PhoneGame::*set)(const char*),
                   phone::PhoneGame& game) {
    const std::string dir = directory(which);
    (game.*set)(which % 5 == 0 ? nullptr : dir.c_str());
}

void call(Reader& in, phone::PhoneGame& game) {
    const auto which = static_cast<Call>(in.byte() % kCalls);
    switch (which) {
        case kResources:
            withDirectory(in.byte(), &phone::PhoneGame::setResourceDirectory, game);
            break;
        case kWritable:
            withDirectory(in.byte(), &phone::PhoneGame::setWritableDirectory, game);
            break;
        case kSurface: {
            const int w = in.integer(), h = in.integer();
            game.surfaceCreated(w, h, in.real());
            break;
        }
        case kSurfaceSize: {
            const int w = in.integer(), h = in.integer();
            game.surfaceChanged(w, h);
            break;
        }
        case kFrame:
            game.drawFrame(in.real());
            break;
        case kTenFrames:
            for (int i = 0; i < 10; ++i) game.drawFrame(kLongFrame);
            break;
        case kTouchDown:
        case kTouchMove:
        case kTouchUp: {
            const int id = in.integer();
            const float x = in.coordinate(), y = in.coordinate();
            if (which == kTouchDown) game.touchDown(id, x, y);
            if (which == kTouchMove) game.touchMove(id, x, y);
            if (which == kTouchUp) game.touchUp(id, x, y);
            break;
        }
        case kTouchCancel:
            game.touchCancel(in.integer());
            break;
        case kBack:
            game.backKey();
            break;
        case kPause:
            game.pause();
            break;
        case kResume:
            game.resume();
            break;
        default:
            break;
    }
}

}  // namespace

// Mesa's software driver keeps small blocks of a context's state where the leak checker
// cannot see them (the context lives for the whole run): not leaks of ours.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    context = pf::OffscreenGlContext::create(768, 1024, error);
    if (!context) std::abort();
    char pattern[] = "/tmp/fuzz-phone-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    folder = pattern;
    std::ofstream(folder + "/a-file") << "not a folder";
    std::atexit([] { std::filesystem::remove_all(folder); });
    pf::setLogSink([](pf::LogLevel, std::string_view, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    resetSharedState();
    game::MakeoverApp app;
    {
        phone::PhoneGame game(app);
        Reader in(data, size);
        for (int n = 0; n < kMostCalls && !in.done(); ++n) call(in, game);
    }
    resetSharedState();
    return 0;
}
