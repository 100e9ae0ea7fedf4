// The longest frame around each scene change of a session, from launch through the spa and
// the makeup table to the wardrobe, and through its buttons before and after the photo,
// without decoding ahead (workers:0) and with it on one or two worker threads (a two-core
// phone gets one, a bigger one two). Each screen keeps its own images and its next
// screens' openings, decoded while it shows. A headless
// director (nothing drawn) plays the session the way a player would, one step per frame,
// and the frames are paced at 60 Hz as vsync paces them, so that the workers have the
// splash's real 8 s. Each counter is the longest frame of one stretch, in milliseconds:
//   launch       building the splash and its first frame
//   quiet        every frame outside the changes (where preloaded images become textures)
//   to_menu      the splash's hand-over, 7.9 s to 8.5 s
//   to_chars     the play button's tap and the 2 s fade
//   to_sections  dolly's name button and the 0.5 s fade
//   to_spa       the spa tile and the 0.5 s fade
//   to_makeup    the spa's next item and the 0.5 s fade
//   to_dressup   the makeup table's next item and the 0.5 s fade
//   items        every wardrobe button pressed three times, and the page change
//   after_photo  the same after the photo emptied the cache, from the first frame on
//   keep_MiB     the pixels of the largest set of images a screen keeps
// One session takes about 35 s.
//
//   bench_preload --benchmark_counters_tabular=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/ScreenRegistry.h"
#include "app/SharedState.h"
#include "app/launch/Preload.h"
#include "host/RecordingHost.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/core/View.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Png.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/dressup/DressUpScene.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);

// A fresh headless director with a cold texture cache, and the frames it has run.
class Session {
  public:
    explicit Session(int workers) {
        resetSharedState();
        files_.addSearchPath(MAKEOVER_RESOURCE_DIR);
        director_ = std::make_unique<pf::Director>(pf::Services{&files_, &audio_, &renderer_});
        auto view = std::make_unique<pf::View>("bench");
        view->setFrameSize(768, 1024);
        view->setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
        director_->setView(std::move(view));
        director_->textureCache().setPreloadThreads(workers);
    }
    ~Session() { resetSharedState(); }

    pf::Director& director() { return *director_; }

    // Builds the splash and runs its first frame; the milliseconds both took.
    double launch() {
        next_ = Clock::now();
        const auto start = Clock::now();
        director_->runWithScene(game::createScreen(game::ScreenId::Splash));
        game::startPreload();  // as the application does when it runs the splash
        director_->step(kFrame);
        return millisecondsSince(start);
    }

    // Frames for `seconds`, keeping the longest in `longest`.
    void run(double seconds, double& longest) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) longest = std::max(longest, frame());
    }

    // A touch down and up at design (x, y), a frame each, then `seconds` of frames.
    void tap(float x, float y, double seconds, double& longest) {
        const pf::Vec2 at = director_->view().drawingToView({x, y});
        director_->touchDown(0, at);
        longest = std::max(longest, frame());
        director_->touchUp(0, at);
        longest = std::max(longest, frame());
        run(seconds, longest);
    }

  private:
    // One step, started on the next 60 Hz tick.
    double frame() {
        next_ += kFramePeriod;
        std::this_thread::sleep_until(next_);
        const auto start = Clock::now();
        director_->step(kFrame);
        const double ms = millisecondsSince(start);
        return ms;
    }

    static double millisecondsSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

    host::RecordingHost host_;
    pf::FileSystem files_;
    pf::NullAudioPlayer audio_;
    pf::NullRenderer renderer_;
    std::unique_ptr<pf::Director> director_;
    Clock::time_point next_;
};

struct Longest {
    double launch = 0, quiet = 0, toMenu = 0, toCharacters = 0, toSections = 0, toSpa = 0,
           toMakeUp = 0, toDressUp = 0, items = 0, afterPhoto = 0;
};

// The wardrobe's buttons of the page shown, three presses each.
void pressPage(Session& s, double& longest) {
    for (float y : wardrobe::kSlotY) {
        for (int press = 0; press < 3; ++press) s.tap(wardrobe::kSlotX, y, 0.1, longest);
    }
}

bool dressUpRuns(pf::Director& d) {
    pf::Scene* scene = d.runningScene();
    return scene != nullptr && !scene->children().empty() && !d.inTransition() &&
           dynamic_cast<DressUpScene*>(scene->children().front().get()) != nullptr;
}

// A play scene's next item: the settings button folds the toolbar column out first.
void nextItem(Session& s, pf::Vec2 settings, pf::Vec2 next, double& longest) {
    double ignored = 0;
    s.tap(settings.x, settings.y, 0.8, ignored);
    s.tap(next.x, next.y, 1.0, longest);
}

// Splash to the dress-up scene through the spa and the makeup table, waiting on each
// screen until its buttons are in place (the screen's own images decode meanwhile).
bool playSession(Session& s, Longest& l) {
    l.launch = s.launch();
    s.run(7.9 - 1.0 / 60, l.quiet);
    s.run(0.6, l.toMenu);
    s.run(5.0, l.quiet);  // the menu's title and buttons arrive
    s.tap(380, 150, 2.5, l.toCharacters);
    s.run(2.5, l.quiet);
    s.tap(158, 503, 1.0, l.toSections);
    s.run(1.5, l.quiet);
    s.tap(193, 658, 1.0, l.toSpa);
    s.run(1.5, l.quiet);
    nextItem(s, {75, 816}, {74, 332}, l.toMakeUp);
    s.run(1.5, l.quiet);
    nextItem(s, {74, 831}, {74, 227}, l.toDressUp);
    if (!dressUpRuns(s.director())) return false;
    s.run(1.5, l.quiet);
    pressPage(s, l.items);
    s.tap(695, 110, 0.5, l.items);
    pressPage(s, l.items);
    // What the camera does to the cache before it draws the photo.
    s.director().textureCache().removeAll();
    pressPage(s, l.afterPhoto);
    s.tap(695, 110, 0.5, l.afterPhoto);
    pressPage(s, l.afterPhoto);
    return dressUpRuns(s.director());
}

// The premultiplied pixels of the largest set a screen keeps, for dolly.
double keepMebibytes(const pf::FileSystem& files) {
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
    double largest = 0;
    for (game::ScreenId screen : game::kAllScreens) {
        double bytes = 0;
        for (const std::string& name : game::imagesToKeep(screen)) {
            const auto png = files.tryReadBytes(name);
            int width = 0, height = 0;
            if (png && pf::readPngSize(*png, width, height)) bytes += 4.0 * width * height;
        }
        largest = std::max(largest, bytes);
    }
    resetSharedState();
    return largest / (1 << 20);
}

void BM_SessionLongestFrames(benchmark::State& state) {
    const int workers = static_cast<int>(state.range(0));
    Longest sum;
    int sessions = 0;
    for (auto _ : state) {
        Session session(workers);
        Longest l;
        if (!playSession(session, l)) {
            state.SkipWithError("the session did not reach the dress-up scene");
            return;
        }
        sum.launch += l.launch;
        sum.quiet += l.quiet;
        sum.toMenu += l.toMenu;
        sum.toCharacters += l.toCharacters;
        sum.toSections += l.toSections;
        sum.toSpa += l.toSpa;
        sum.toMakeUp += l.toMakeUp;
        sum.toDressUp += l.toDressUp;
        sum.items += l.items;
        sum.afterPhoto += l.afterPhoto;
        ++sessions;
    }
    const auto mean = [&](double total) { return total / std::max(sessions, 1); };
    state.counters["launch"] = mean(sum.launch);
    state.counters["quiet"] = mean(sum.quiet);
    state.counters["to_menu"] = mean(sum.toMenu);
    state.counters["to_chars"] = mean(sum.toCharacters);
    state.counters["to_sections"] = mean(sum.toSections);
    state.counters["to_spa"] = mean(sum.toSpa);
    state.counters["to_makeup"] = mean(sum.toMakeUp);
    state.counters["to_dressup"] = mean(sum.toDressUp);
    state.counters["items"] = mean(sum.items);
    state.counters["after_photo"] = mean(sum.afterPhoto);
    pf::FileSystem files;
    files.addSearchPath(MAKEOVER_RESOURCE_DIR);
    state.counters["keep_MiB"] = keepMebibytes(files);
}
BENCHMARK(BM_SessionLongestFrames)
    ->ArgName("workers")
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
