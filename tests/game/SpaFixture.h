#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "app/SharedState.h"
#include "host/RecordingHost.h"
#include "platform/core/ImageButton.h"
#include "platform/core/Menu.h"
#include "platform/core/ParticleEmitter.h"
#include "platform/core/Scene.h"
#include "platform/core/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "scenes/spa/SpaScene.h"
#include "support/Harness.h"

// Draws nothing, but keeps what was drawn into canvases: how often one was cleared (the
// face canvas is cleared only by its reset) and the centre of every erasing stamp.
class CanvasRecorder final : public pf::Renderer {
  public:
    void beginFrame(int, int) override { pf::Texture::takeReleasedIds(); }
    void render(const pf::DrawList& list) override {
        bool intoCanvas = false;
        bool drewIntoCanvas = false;
        for (const pf::DrawCommand& c : list.commands()) {
            if (c.op == pf::DrawOp::SetTarget) intoCanvas = c.target != nullptr;
            if (!intoCanvas) continue;
            drewIntoCanvas = true;
            if (c.op == pf::DrawOp::Clear) ++clears;
            if (c.op == pf::DrawOp::Triangles && c.blend == pf::BlendFunc::erase()) {
                for (std::uint32_t i = 0; i + 6 <= c.indexCount; i += 6) {
                    const pf::Vertex& a = list.vertices()[list.indices()[c.firstIndex + i]];
                    const pf::Vertex& b = list.vertices()[list.indices()[c.firstIndex + i + 2]];
                    stamps.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
                }
            }
        }
        if (drewIntoCanvas) ++flushes;
    }
    void endFrame() override {}
    pf::Image readTarget(const pf::Texture& t) override {
        return {t.width(), t.height(),
                std::vector<std::uint8_t>(pf::Image::byteCount(t.width(), t.height()), 0)};
    }
    pf::Image readWindow() override { return {}; }

    int clears = 0;
    int flushes = 0;  // lists that drew into a canvas
    std::vector<pf::Vec2> stamps;
};

// A spa for dolly, built headless at 3:4 unless a test boots another shape or girl; what
// is drawn into its canvas is recorded.
class SpaTest : public PlaySceneTest<SpaScene> {
  protected:
    // The scene's parts, read-only.
    const SpaFace& face() { return scene().face(); }
    const SpaWashPages& washPages() { return scene().washPages(); }
    const SpaCareTools& careTools() { return scene().careTools(); }
    const SpaPanel& panel() { return scene().panel(); }
    const SpaRewards& rewards() { return scene().rewards(); }
    std::int32_t selectedTool() { return scene().selectedTool(); }

    // Touch down on a node and a frame, so the scene picks it.
    void grab(const pf::Node* node) {
        const pf::Vec2 m = middle(node);
        harness().down(m.x, m.y);
        harness().step();
    }
    // `count` moves, a frame each, all at the same point.
    void moves(pf::Vec2 at, int count) {
        for (int i = 0; i < count; ++i) {
            harness().move(at.x, at.y);
            harness().step();
        }
    }
    void release(pf::Vec2 at) {
        harness().up(at.x, at.y);
        harness().step();
    }
    // Next presses until the page shows (1 to 6); lets the tools slide in.
    void goToPage(int page) {
        while (panel().pageIndex() + 1 < page) tapNode(panel().nextButton);
        while (panel().pageIndex() + 1 > page) tapNode(panel().prevButton);
        harness().advance(0.6);
    }
    // Particle bursts the scene has added (the rewards sit at z 100).
    std::size_t bursts() {
        std::size_t count = 0;
        for (const auto& child : scene().children()) {
            count += child->localZOrder() == 100 &&
                     dynamic_cast<pf::ParticleEmitter*>(child.get()) != nullptr;
        }
        return count;
    }

    CanvasRecorder recorder;

  private:
    pf::Renderer* renderer() override { return &recorder; }
    void opened() override { recorder = CanvasRecorder{}; }
};
