// After a lost GL context the images come back from their files, in a new context; one that
// has no file stays blank and says so.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Sessions.h"
#include "TempDir.h"
#include "phone/RestoringRenderer.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Png.h"
#include "platform/render/DrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/OffscreenGlContext.h"

namespace {

// Window and image share this size, so the quad in show() covers the window with the whole image.
constexpr int kSize = 4;
constexpr pf::Color4B kRed{220, 20, 60, 255};
constexpr pf::Color4B kBlue{30, 60, 200, 255};

class RestoringRendererTest : public testing::Test {
  protected:
    // The context comes before the GlRenderer, whose GL calls need a current one. red.png is on
    // disk before any test can ask for it through the search path.
    void SetUp() override {
        REQUIRE_OFFSCREEN_GL();
        ASSERT_TRUE(
            pf::savePngRgb(pf::Image::filled(kSize, kSize, kRed), dir_.path() + "/red.png"));
        files_.addSearchPath(dir_.path());
        newContext();
        renderer_.setBackend(std::make_unique<pf::GlRenderer>());
    }
    // The backend goes while context_ is still alive, so GL calls made on its way out have a
    // context to act on.
    void TearDown() override { renderer_.dropBackend(); }

    void newContext() {
        // Ends the old context before the next one is created; assigning alone would keep both
        // alive for a moment.
        context_.reset();
        std::string error;
        context_ = pf::OffscreenGlContext::create(kSize, kSize, error);
        ASSERT_TRUE(context_) << error;
    }
    void loseContext() {
        // The new context has to stand before the factory runs, because the GlRenderer it returns
        // works in that context.
        newContext();
        renderer_.remakeAfterLostContext([] { return std::make_unique<pf::GlRenderer>(); });
    }

    // The texture over the whole window, on black; the colour seen in the middle.
    pf::Color4B show(const std::shared_ptr<pf::Texture>& texture) {
        constexpr float s = kSize;
        // v runs against y: 1 at y = 0 and 0 at y = s. White, opaque vertices leave the texture's
        // own colour unchanged.
        const pf::Vertex corners[4] = {{0, 0, 0, 1, 255, 255, 255, 255},
                                       {s, 0, 1, 1, 255, 255, 255, 255},
                                       {s, s, 1, 0, 255, 255, 255, 255},
                                       {0, s, 0, 0, 255, 255, 255, 255}};
        pf::DrawList list;
        list.setTarget(nullptr, s, s);
        // Opaque black remains visible where a texture is blank, which gives the {0, 0, 0, 255}
        // expected for made.png.
        list.clearTarget({0, 0, 0, 1});
        list.addQuad(texture, pf::BlendFunc::normal(), corners);
        renderer_.beginFrame(kSize, kSize);
        renderer_.render(list);
        renderer_.endFrame();
        const pf::Image window = renderer_.readWindow();
        return window.pixel(kSize / 2, kSize / 2);
    }

    desktop_test::TempDir dir_;
    pf::FileSystem files_;
    std::unique_ptr<pf::OffscreenGlContext> context_;
    phone::RestoringRenderer renderer_{files_};
};

TEST_F(RestoringRendererTest, AnImageDrawnBeforeIsReadAgainFromItsFileOnce) {
    pf::TextureCache cache(files_);
    const auto red = cache.load("red.png");
    ASSERT_EQ(show(red), kRed);
    // With no pixels left in memory, the colour seen after the loss has to come from the file.
    ASSERT_TRUE(red->pixels().empty()) << "uploaded images drop their pixels";
    loseContext();
    EXPECT_EQ(show(red), kRed);
    EXPECT_EQ(show(red), kRed);
    // Two draws after the loss but a count of 1: the second draw uses the texture that the first
    // one restored.
    EXPECT_EQ(renderer_.restoredCount(), 1);
}

TEST_F(RestoringRendererTest, AnImageWithoutAFileStaysBlankAndSaysSo) {
    const auto made = pf::Texture::fromImage(pf::Image::filled(kSize, kSize, kBlue), "made.png");
    ASSERT_EQ(show(made), kBlue);
    loseContext();
    pf::LogCapture log;
    EXPECT_EQ(show(made), (pf::Color4B{0, 0, 0, 255}));
    // A second draw of the blank texture must add no second message; the comparison with the whole
    // log text checks that.
    show(made);
    EXPECT_EQ(log.text(),
              "render: cannot upload 'made.png' again after the GL context was lost: it stays "
              "blank\n");
}

}  // namespace
