// Screen changes with the real GL renderer on an offscreen 768 x 1024 context:
// - how long each screen's createScene takes, with its images cached and with an empty
//   texture cache (the first visit decodes every image it shows);
// - the longest frame around each change of the launch path, of the way through the three
//   play scenes (sections to spa, spa to makeup, makeup to wardrobe) and the dress-up
//   scene's back key: the change is made the way the player makes it (a touch on the
//   button, the key, or the splash's own hand-over), and every frame from that touch to
//   half a second after the fade is timed, GL work included (glFinish). The reported time
//   is that longest frame. Images: 0 cached from an earlier visit, 1 an empty cache,
//   2 the game's own keeping (an empty cache; the old screen decodes what it keeps, its
//   own images and its next screens' openings, before the touch).
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "app/ScreenRegistry.h"
#include "app/SharedState.h"
#include "app/launch/Preload.h"
#include "bench/support/GlStage.h"
#include "host/RecordingHost.h"
#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Director.h"
#include "platform/core/KeyCode.h"
#include "platform/core/Scene.h"
#include "platform/io/FileSystem.h"
#include "platform/render/TextureCache.h"
#include "scenes/dressup/DressUpScene.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/spa/SpaScene.h"
#include "screens/HelloWorld.h"
#include "screens/Level_Screen.h"
#include "screens/Select_Charcter.h"
#include "screens/Spash_Screen.h"

namespace {

constexpr float kFrame = 1.0f / 60;

using bench::stage;

// The benchmarks replace scenes, so one runs from the start.
pf::Director* director(benchmark::State& state) {
    pf::Director* d = stage().director(state);
    if (d != nullptr && d->runningScene() == nullptr) d->runWithScene(pf::Scene::create());
    return d;
}

using Factory = std::unique_ptr<pf::Scene> (*)();

// The play scenes need a chosen girl.
void chooseDolly() {
    resetSharedState();
    BRIDGE_CHAR_1 = 1;
}

// --- construction ---

// Arg 0: the screen's images are in the texture cache; Arg 1: the cache is emptied first.
void construct(benchmark::State& state, Factory create) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    chooseDolly();
    const bool cold = state.range(0) != 0;
    create().reset();  // fills the cache
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            d->textureCache().removeAll();
            state.ResumeTiming();
        }
        std::unique_ptr<pf::Scene> scene = create();
        benchmark::DoNotOptimize(scene.get());
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(construct, Spash_Screen, &Spash_Screen::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, HelloWorld, &HelloWorld::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, Select_Charcter, &Select_Charcter::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, Level_Screen, &Level_Screen::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, DressUpScene, &DressUpScene::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, SpaScene, &SpaScene::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(construct, MakeUpScene, &MakeUpScene::createScene)
    ->ArgName("uncached")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// --- the frames around a change ---

enum class Trigger { ByItself, Touch, BackKey };

struct Change {
    game::ScreenId from;  // opened through the registry, so that the preload knows it
    double settle;        // seconds on the old screen before the trigger: its buttons are in place
    Trigger trigger;
    float x, y;            // the touch, in design units
    double framesSeconds;  // how long to time from the trigger: the fade and half a second
    // A play scene's next item: the toolbar's settings button, tapped 0.8 s before the
    // trigger so that its column has folded out.
    float settingsX = 0, settingsY = 0;
};

// Splash: the main menu takes over 8 s after the splash was built, without a fade.
const Change kSplashToMenu{game::ScreenId::Splash, 7.9, Trigger::ByItself, 0, 0, 0.6};
// Main menu, play (up at 5 s): a 2 s fade to the character screen.
const Change kMenuToCharacters{game::ScreenId::MainMenu, 5.5, Trigger::Touch, 380, 150, 2.5};
// Character screen, dolly's name (up at 3.5 s): a 0.5 s fade to the section screen.
const Change kCharactersToSections{game::ScreenId::Characters, 5, Trigger::Touch, 158, 503, 1};
// Section screen, the dress-up tile (landed at 2 s): a 0.5 s fade to the dress-up scene.
const Change kSectionsToDressUp{game::ScreenId::Sections, 2.5, Trigger::Touch, 196, 246, 1};
// Section screen, the spa tile: a 0.5 s fade to the spa.
const Change kSectionsToSpa{game::ScreenId::Sections, 2.5, Trigger::Touch, 193, 658, 1};
// Spa, the toolbar's next item: a 0.5 s fade to the makeup table.
const Change kSpaToMakeUp{game::ScreenId::Spa, 1.5, Trigger::Touch, 74, 332, 1, 75, 816};
// Makeup table, the toolbar's next item: a 0.5 s fade to the wardrobe.
const Change kMakeUpToDressUp{game::ScreenId::MakeUp, 1.5, Trigger::Touch, 74, 227, 1, 74, 831};
// Dress-up scene, the back key: a 0.5 s fade back to the section screen.
const Change kDressUpBack{game::ScreenId::DressUp, 1, Trigger::BackKey, 0, 0, 1};

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * 60));
}

enum class Images { Cached, Uncached, Kept };

// The cache keeps every image (as before the game says what to keep), or the game keeps
// what each screen needs from the next screen change on.
void setKeeping(pf::Director& d, Images images) {
    if (images == Images::Kept) {
        d.textureCache().removeAll();
        game::startPreload();
        return;
    }
    d.setSceneSettled(nullptr);
    std::vector<std::string> every = game::screenImages(game::ScreenId::Splash);
    for (std::string& image : game::preloadedImages()) every.push_back(std::move(image));
    d.textureCache().keepOnly(every);
}

void tapAt(pf::Director& d, float x, float y) {
    const pf::Vec2 at = d.view().drawingToView({x, y});
    d.touchDown(0, at);
    d.updateFrame(kFrame);
    d.touchUp(0, at);
    d.updateFrame(kFrame);
}

// The old screen running for `settle` seconds (updated, drawn only at the end), its
// toolbar column folded out when the trigger is in it.
void enterOldScreen(pf::Director& d, const Change& c, Images images) {
    chooseDolly();
    setKeeping(d, images);
    d.replaceScene(game::createScreen(c.from));
    d.step(kFrame);
    for (int i = 0; i < framesIn(c.settle) - 2; ++i) d.updateFrame(kFrame);
    if (c.settingsX != 0) {
        tapAt(d, c.settingsX, c.settingsY);
        for (int i = 0; i < framesIn(0.8); ++i) d.updateFrame(kFrame);
    }
    if (images == Images::Kept) {
        d.textureCache().waitForPreloads();
        while (!d.textureCache().preloadIdle()) d.updateFrame(kFrame);
    }
    d.step(kFrame);
    glFinish();
}

void trigger(pf::Director& d, const Change& c) {
    const pf::Vec2 at = d.view().drawingToView({c.x, c.y});
    if (c.trigger == Trigger::Touch) d.touchDown(0, at);
    if (c.trigger == Trigger::BackKey) {
        d.keyDown(pf::KeyCode::Back);
        d.keyUp(pf::KeyCode::Back);
    }
}

struct Frames {
    double longest = 0;
    double sum = 0;
    int count = 0;
    bool changed = false;  // the new screen runs, its fade over
};

// From the trigger to the end of the timed stretch, one timed step per frame.
Frames playChange(pf::Director& d, const Change& c, Images images) {
    enterOldScreen(d, c, images);
    const pf::Scene* old = d.runningScene();
    if (images == Images::Uncached) d.textureCache().removeAll();
    trigger(d, c);
    Frames f;
    for (int i = 0; i < framesIn(c.framesSeconds); ++i) {
        const auto start = std::chrono::steady_clock::now();
        d.step(kFrame);
        glFinish();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        f.longest = std::max(f.longest, took.count());
        f.sum += took.count();
        ++f.count;
        if (i == 0 && c.trigger == Trigger::Touch) {
            d.touchUp(0, d.view().drawingToView({c.x, c.y}));
        }
    }
    f.changed = d.runningScene() != old && !d.inTransition();
    return f;
}

// Arg: Images (above).
void longestFrame(benchmark::State& state, Change c) {
    pf::Director* d = director(state);
    if (d == nullptr) return;
    const auto images = static_cast<Images>(state.range(0));
    playChange(*d, c, images);  // the earlier visit
    double sum = 0;
    int count = 0;
    for (auto _ : state) {
        const Frames f = playChange(*d, c, images);
        if (!f.changed) state.SkipWithError("the screen did not change");
        state.SetIterationTime(f.longest);
        sum += f.sum;
        count += f.count;
    }
    state.counters["mean_frame_ms"] = count > 0 ? sum / count * 1000 : 0;
}

#define SCENE_CHANGE(name, change)                \
    BENCHMARK_CAPTURE(longestFrame, name, change) \
        ->ArgName("images")                       \
        ->DenseRange(0, 2)                        \
        ->UseManualTime()                         \
        ->Iterations(3)                           \
        ->Unit(benchmark::kMillisecond)

SCENE_CHANGE(SplashToMainMenu, kSplashToMenu);
SCENE_CHANGE(MainMenuToCharacters, kMenuToCharacters);
SCENE_CHANGE(CharactersToSections, kCharactersToSections);
SCENE_CHANGE(SectionsToDressUp, kSectionsToDressUp);
SCENE_CHANGE(SectionsToSpa, kSectionsToSpa);
SCENE_CHANGE(SpaToMakeUp, kSpaToMakeUp);
SCENE_CHANGE(MakeUpToDressUp, kMakeUpToDressUp);
SCENE_CHANGE(DressUpBackToSections, kDressUpBack);

}  // namespace

BENCHMARK_MAIN();
