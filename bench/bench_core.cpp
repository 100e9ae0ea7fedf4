// Per-frame cost of the platform core: updating many animated sprites, building their draw
// list, and dispatching touches through a scene of a few hundred nodes.
//
//   bench_core --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/NullAudioPlayer.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/core/TouchListener.h"
#include "platform/core/View.h"
#include "platform/io/FileSystem.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleBudget.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A headless director over the generated resources, drawing nothing.
struct Platform {
    pf::FileSystem files;
    pf::NullAudioPlayer audio;
    pf::NullRenderer renderer;
    std::unique_ptr<pf::Director> director;

    Platform() {
        files.addSearchPath(MAKEOVER_RESOURCE_DIR);
        director = std::make_unique<pf::Director>(pf::Services{&files, &audio, &renderer});
        auto view = std::make_unique<pf::View>("bench");
        view->setFrameSize(768, 1024);
        view->setDesignResolution(768, 1024, pf::View::Policy::FixedHeight);
        director->setView(std::move(view));
    }
};

// 2,000 sprites, each moving across the screen and playing the main menu's two-frame
// button animation for ever. The animations start over 120 frames, so that some sprites
// change their image in every frame.
void runAnimatedSprites(Platform& p, int count) {
    auto scene = pf::Scene::create();
    std::vector<pf::Sprite*> sprites;
    for (int i = 0; i < count; ++i) {
        auto* sprite = scene->add(pf::Sprite::create("Main_PLAY_01.png"));
        const float x = float(i % 50) * 15.0f;
        const float y = float(i / 50) * 25.0f;
        sprite->setPosition(x, y);
        sprite->setScale(0.2f);
        sprite->runAction(pf::moveTo(1e6, {768.0f - x, 1024.0f - y}));
        sprites.push_back(sprite);
    }
    p.director->runWithScene(std::move(scene));
    const auto animation = pf::Animation::fromFormat("Main_PLAY_0%d.png", 1, 2, 0.5f, 2);
    for (int frame = 0; frame < 120; ++frame) {
        for (int i = frame; i < count; i += 120) {
            sprites[size_t(i)]->runAction(pf::repeatForever(pf::animate(animation)));
        }
        p.director->step(kFrame);
    }
}

void BM_UpdateFrame2000AnimatedSprites(benchmark::State& state) {
    Platform p;
    runAnimatedSprites(p, 2000);
    for (auto _ : state) {
        p.director->updateFrame(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_UpdateFrame2000AnimatedSprites)->Unit(benchmark::kMicrosecond);

void BM_DrawListBuild2000Sprites(benchmark::State& state) {
    Platform p;
    runAnimatedSprites(p, 2000);
    pf::DrawList list;
    for (auto _ : state) {
        list.clear();
        p.director->runningScene()->visit(list, pf::Affine());
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["draw calls"] = double(list.drawCallCount());
}
BENCHMARK(BM_DrawListBuild2000Sprites)->Unit(benchmark::kMicrosecond);

void BM_FullFrame2000AnimatedSprites(benchmark::State& state) {
    Platform p;
    runAnimatedSprites(p, 2000);
    for (auto _ : state) {
        p.director->step(kFrame);
    }
}
BENCHMARK(BM_FullFrame2000AnimatedSprites)->Unit(benchmark::kMicrosecond);

// The particle budget full: ten endless emitters of the wardrobe's sparkle texture asking
// for 10,000 particles each, 2,000 alive between them (the shared budget). A frame updates
// them and fills the draw list.
void BM_FullFrameParticleBudgetFull(benchmark::State& state) {
    Platform p;
    const std::string folder = std::filesystem::temp_directory_path() / "bench-core-particles";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/endless.plist") << R"(<plist><dict>
<key>mode</key><integer>0</integer><key>maxParticles</key><integer>10000</integer>
<key>rate</key><real>100000</real><key>duration</key><real>-1</real>
<key>life</key><real>1000</real><key>speed</key><real>20</real>
<key>angleVariance</key><real>180</real><key>startSize</key><real>16</real>
<key>startColor</key><array><real>1</real><real>1</real><real>1</real><real>1</real></array>
<key>texture</key><string>particle_star.png</string></dict></plist>)";
    p.files.addSearchPath(folder);
    auto scene = pf::Scene::create();
    for (int i = 0; i < 10; ++i) {
        auto* e = scene->add(pf::ParticleEmitter::create("endless.plist"));
        e->setPosition(float(100 + 50 * i), 500);
    }
    p.director->runWithScene(std::move(scene));
    for (int i = 0; i < 10; ++i) p.director->step(kFrame);
    for (auto _ : state) p.director->step(kFrame);
    state.counters["alive"] = double(p.director->particleBudget()->live());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullFrameParticleBudgetFull)->Unit(benchmark::kMicrosecond);

// 200 nodes: 20 panels of 9 sprites each under a layer-like root, every node with a touch
// listener that declines, so every touch visits all of them; the root claims.
std::unique_ptr<pf::Scene> listeningScene() {
    auto scene = pf::Scene::create();
    auto decline = [] {
        auto l = std::make_unique<pf::TouchListener>();
        l->onBegan = [](pf::Touch&) { return false; };
        return l;
    };
    auto claim = std::make_unique<pf::TouchListener>();
    claim->onBegan = [](pf::Touch&) { return true; };
    claim->onMoved = [](pf::Touch&) {};
    claim->onEnded = [](pf::Touch&) {};
    scene->addTouchListener(std::move(claim));
    for (int panel = 0; panel < 20; ++panel) {
        auto* node = scene->addChild(pf::Node::create(), panel % 3);
        node->addTouchListener(decline());
        for (int i = 0; i < 9; ++i) {
            node->addChild(pf::Node::create(), i % 2)->addTouchListener(decline());
        }
    }
    return scene;
}

void BM_TouchDispatch200Nodes(benchmark::State& state) {
    Platform p;
    p.director->runWithScene(listeningScene());
    for (auto _ : state) {
        p.director->touchDown(0, {100, 100});
        p.director->touchMove(0, {110, 100});
        p.director->touchUp(0, {120, 100});
        p.director->updateFrame(kFrame);
    }
}
BENCHMARK(BM_TouchDispatch200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
