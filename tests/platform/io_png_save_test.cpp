/*
 * Saves images as PNG files and checks that the target ends up either complete or exactly as it
 * was before, with no temporary file beside it. Failures are provoked through unusable paths, an
 * empty image and a limit on file size that stops the write part-way. Each failure must log one
 * "png" line, and the folder listing is compared afterwards to show that nothing was left behind.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "io_temp_dir.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Png.h"

namespace {

using iotest::TempDir;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Noise does not compress, so its PNG is large enough to be cut off part-way.
pf::Image noise(int side) {
    pf::Image image = pf::Image::filled(side, side, {});
    std::uint32_t state = 12345;
    // The seed is fixed, so every run gets the same image. The top byte is used because the low
    // bits of such a generator repeat after a short period.
    for (auto& byte : image.rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return image;
}

TEST(PngSave, WritesAReadablePngAndReplacesTheOldOne) {
    TempDir dir;
    const std::string path = dir / "Image_Save.png";
    ASSERT_TRUE(pf::savePngRgb(pf::Image::filled(3, 2, {9, 8, 7, 255}), path));
    // Alpha is 0 here but is expected as 255 below, since the file stores no alpha channel. The
    // different size shows which of the two images was read back.
    ASSERT_TRUE(pf::savePngRgb(pf::Image::filled(5, 4, {1, 2, 3, 0}), path));

    const std::string bytes = contents(path);
    const auto image =
        pf::decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->pixel(4, 3), (pf::Color4B{1, 2, 3, 255}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Image_Save.png"}) << "no temporary left";
    // Other users can read the saved file, so it must not keep the narrow permissions that
    // temporary files often have.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::others_read);
}

TEST(PngSave, UnwritableTargetFailsAndLeavesNoFile) {
    TempDir dir;
    dir.write("plain_file", "x");
    std::filesystem::create_directory(dir / "a_folder");
    const std::string cases[] = {
        dir / "no_such_folder/Image_Save.png",
        dir / "plain_file/Image_Save.png",  // the parent is a file
        dir / "a_folder",                   // the target is a folder: the rename fails
        dir.path() + "/",
    };
    for (const std::string& path : cases) {
        pf::LogCapture capture;
        std::string error;
        // Each path fails at a different point, yet the caller sees the same result: false, an
        // error text and one log line with the path.
        EXPECT_FALSE(pf::savePngRgb(pf::Image::filled(4, 4, {}), path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        ASSERT_EQ(capture.count("png"), 1u) << capture.text();
        EXPECT_NE(capture.lines()[0].find(path), std::string::npos) << capture.text();
        std::vector<std::string> left = dir.entries();
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"a_folder", "plain_file"})) << path;
        // The target that is a folder must not have received a file inside it either.
        EXPECT_TRUE(std::filesystem::is_empty(dir / "a_folder")) << path;
    }
}

// Caps the size of any file this process writes, as a full disk would, and lifts it again.
class FileSizeCap {
  public:
    explicit FileSizeCap(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
        rlimit capped = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without special rights.
        capped.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        // The limit is lifted before the old handler returns, so no write can meet the cap while
        // the signal could end the process.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(PngSave, WriteCutShortKeepsTheOldFileWhole) {
    TempDir dir;
    const std::string path = dir / "Image_Save.png";
    ASSERT_TRUE(pf::savePngRgb(pf::Image::filled(2, 2, {}), path));
    const std::string before = contents(path);

    pf::LogCapture capture;
    std::string error;
    {
        // 128 x 128 pixels of three bytes are 49152 bytes of noise, far beyond the 4096 allowed.
        // The block ends the cap before the checks below.
        FileSizeCap cap(4096);
        EXPECT_FALSE(pf::savePngRgb(noise(128), path, &error));
    }
    EXPECT_NE(error.find("write"), std::string::npos) << error;
    EXPECT_EQ(capture.count("png"), 1u) << capture.text();
    // The first image is still there byte for byte, so the failed save never wrote into the target
    // itself.
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"Image_Save.png"}) << "no temporary left";
}

TEST(PngSave, EmptyImageIsNotSaved) {
    TempDir dir;
    pf::LogCapture capture;
    EXPECT_FALSE(pf::savePngRgb(pf::Image{}, dir / "Image_Save.png"));
    EXPECT_EQ(capture.count("png"), 1u);
    EXPECT_TRUE(dir.entries().empty());
}

}  // namespace
