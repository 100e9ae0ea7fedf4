// The photo when the renderer cannot draw a canvas of the window's size: nothing is saved
// and nothing is shared, and the log says why. A photo taken flashes white and clicks.
#include <filesystem>

#include "DressUpFixture.h"
#include "platform/core/SolidRect.h"
#include "platform/io/LogCapture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace {

// Draws nothing, as the null renderer, but can draw into canvases of `side` at most.
class SmallRenderer final : public pf::Renderer {
  public:
    explicit SmallRenderer(int side) : side_(side) {}
    void beginFrame(int, int) override {}
    void render(const pf::DrawList&) override {}
    void endFrame() override {}
    pf::Image readTarget(const pf::Texture& t) override { return null_.readTarget(t); }
    pf::Image readWindow() override { return {}; }
    int largestTargetSide() const override { return side_; }

  private:
    pf::NullRenderer null_;
    int side_;
};

TEST(DressUpPhoto, ACanvasTooLargeForTheRendererSavesAndSharesNothingAndDoesNotFlash) {
    struct Case {
        int side;
        bool shared;
    };
    for (const Case c : {Case{1024, true}, Case{1023, false}, Case{512, false}}) {
        SCOPED_TRACE(c.side);
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
        SmallRenderer renderer(c.side);
        host::RecordingHost host;
        test::Harness harness(test::HarnessOptions{768, 1024, {}, &renderer});
        harness.run(DressUpScene::createScene());
        auto* scene = dynamic_cast<DressUpScene*>(harness.scene()->children().front().get());
        ASSERT_NE(scene, nullptr);
        pf::LogCapture log;
        scene->ScreenShot(nullptr);
        const std::string photo = harness.writableDirectory() + "/Image_Save.png";
        EXPECT_EQ(std::filesystem::exists(photo), c.shared);
        EXPECT_EQ(host.count("ShareDialog Image_Save.png"), c.shared ? 1u : 0u);
        EXPECT_EQ(harness.audioPlayer().count("playEffect shutter.mp3 "), c.shared ? 1u : 0u);
        const pf::SolidRect* flash = scene->state().flash;
        EXPECT_EQ(flash != nullptr, c.shared);
        if (flash != nullptr) {
            EXPECT_TRUE(flash->isVisible());
            EXPECT_EQ(flash->opacity(), 255);
            EXPECT_EQ(flash->boundingBox(), pf::Rect(0, 0, 768, 1024)) << "the whole screen";
            harness.advance(0.35);
            EXPECT_EQ(flash->opacity(), 0) << "gone a moment later";
        }
        if (!c.shared) {
            EXPECT_NE(log.text().find("render: canvas 768x1024 is larger than the renderer can "
                                      "draw into (" +
                                      std::to_string(c.side) + " on a side): not made"),
                      std::string::npos)
                << log.text();
            EXPECT_NE(log.text().find("could not save " + photo + "; nothing to share"),
                      std::string::npos)
                << log.text();
        }
    }
    resetSharedState();
}

}  // namespace
