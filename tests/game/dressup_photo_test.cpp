// A photo that cannot be saved (the renderer cannot draw a canvas of the window's size; the
// folder is missing, the disk full or read-only): nothing is saved and nothing is shared,
// and the photo's line says why. A photo taken flashes white and clicks.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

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
    // The one answer that differs from case to case. It limits the longer side of a canvas, not
    // its area.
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
        const pf::SolidRect* flash = scene->photo().flash();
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
            EXPECT_NE(log.text().find("could not save " + photo +
                                      ": the picture could not be drawn; nothing to share"),
                      std::string::npos)
                << log.text();
        }
    }
    resetSharedState();
}

// A small file system of our own, mounted for the test (tests run as root; where mounting
// is not allowed, the cases that need one are skipped).
class Mount {
  public:
    Mount(const std::string& at, const char* options, unsigned long flags = 0) : at_(at) {
        std::filesystem::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", flags, options) == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~Mount() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }

  private:
    std::string at_;
    bool mounted_ = false;
    std::string why_;
};

// Fills the file system under `folder` to its last byte.
void fill(const std::string& folder) {
    std::ofstream out(folder + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
}

TEST(DressUpPhoto, AFailedSaveSaysWhyInThePhotosLine) {
    const std::string root =
        testing::TempDir() + "photo-failures-" + std::to_string(static_cast<long>(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root + "/a-file") << "not a folder";
    const struct Case {
        const char* name;
        std::string folder;
        std::function<std::unique_ptr<Mount>()> mount;
        const char* why;
    } cases[] = {
        {"missing folder", root + "/a-file/photos", nullptr,
         "create temporary file: Not a directory"},
        {"full disk", root + "/full",
         [&] { return std::make_unique<Mount>(root + "/full", "size=64k"); },
         "write: No space left on device"},
        {"read-only disk", root + "/read-only",
         [&] { return std::make_unique<Mount>(root + "/read-only", "size=64k", MS_RDONLY); },
         "create temporary file: Read-only file system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mount = c.mount ? c.mount() : nullptr;
        if (mount && !mount->mounted()) {
            std::cout << "skipped the " << c.name << ": cannot mount a file system here ("
                      << mount->why() << ")\n";
            continue;
        }
        if (std::string(c.name) == "full disk") fill(c.folder);
        resetSharedState();
        BRIDGE_CHAR_1 = 1;
        host::RecordingHost host;
        test::Harness harness;
        harness.files().setWritableDirectory(c.folder);
        harness.run(DressUpScene::createScene());
        auto* scene = dynamic_cast<DressUpScene*>(harness.scene()->children().front().get());
        ASSERT_NE(scene, nullptr);
        pf::LogCapture log;
        scene->ScreenShot(nullptr);
        EXPECT_EQ(host.count("ShareDialog Image_Save.png"), 0u);
        EXPECT_FALSE(std::filesystem::exists(c.folder + "/Image_Save.png"));
        EXPECT_NE(log.text().find("photo: could not save " + c.folder +
                                  "/Image_Save.png: " + c.why + "; nothing to share"),
                  std::string::npos)
            << log.text();
    }
    resetSharedState();
    std::filesystem::remove_all(root);
}

}  // namespace
