#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "io_temp_dir.h"
#include "platform/io/BakedImage.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Png.h"
#include "platform/render/ImageFile.h"

namespace {

using iotest::TempDir;

std::string asString(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

pf::Image gradient(int width, int height, std::uint8_t shift) {
    pf::Image image = pf::Image::filled(width, height, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 5 + shift), static_cast<std::uint8_t>(y * 3),
                 static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    return image;
}

// Every image the build generated is baked, and its baked pixels are byte for byte what
// the PNG decoder gives: the shots and photos cannot tell which one was read.
TEST(BakedImage, EveryGeneratedImageIsBakedWithThePixelsOfItsPng) {
    int images = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MAKEOVER_RESOURCE_DIR)) {
        if (entry.path().extension() != ".png") continue;
        const std::string png = entry.path().string();
        SCOPED_TRACE(png);
        const auto pngBytes = pf::readFile(png, pf::kMostFileBytes);
        const auto baked = pf::readFile(png + pf::kBakedImageSuffix, pf::kMostFileBytes);
        ASSERT_TRUE(pngBytes && baked);
        std::string error;
        const auto decoded = pf::decodeForTexture(*pngBytes, &error);
        ASSERT_TRUE(decoded) << error;
        const auto unbaked = pf::unbakeImage(*baked, *pngBytes, &error);
        ASSERT_TRUE(unbaked) << error;
        EXPECT_EQ(unbaked->width, decoded->width);
        EXPECT_EQ(unbaked->height, decoded->height);
        EXPECT_TRUE(unbaked->rgba == decoded->rgba);
        ++images;
    }
    EXPECT_GT(images, 0);
}

// The loader shows a sound baked image in place of decoding its PNG; any fault of the baked
// file (and a PNG changed since baking) gives the PNG's own pixels and one line saying why.
TEST(BakedImage, TheLoaderTakesASoundBakedImageAndOtherwiseThePng) {
    const pf::Image shown = gradient(19, 7, 0), other = gradient(19, 7, 100);
    const std::vector<std::uint8_t> png = pf::encodePngRgb(shown);
    const std::vector<std::uint8_t> sound = pf::bakeImage(other, png);
    ASSERT_FALSE(sound.empty());
    auto changed = [&](std::size_t at, std::uint8_t by) {
        std::vector<std::uint8_t> bytes = sound;
        bytes[at] = static_cast<std::uint8_t>(bytes[at] + by);
        return bytes;
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> baked;  // empty: no baked file
        bool bakedShown;
        const char* why;  // a part of the logged reason
    };
    const Case cases[] = {
        {"sound: its pixels are shown, whatever the PNG holds", sound, true, ""},
        {"none beside the PNG", {}, false, ""},
        {"cut short", {sound.begin(), sound.end() - 1}, false, "cut short"},
        {"shorter than a header", {sound.begin(), sound.begin() + 10}, false, "header"},
        {"another kind of file", changed(0, 1), false, "not a baked image"},
        {"another version", changed(4, 1), false, "version"},
        {"another format", changed(16, 1), false, "format"},
        {"an impossible width", changed(11, 1), false, "size"},
        {"baked from another PNG", pf::bakeImage(other, pf::encodePngRgb(other)), false,
         "another version of the PNG"},
        {"damaged pixels", changed(sound.size() - 2, 1), false, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("a.png", asString(png));
        if (!c.baked.empty())
            dir.write(std::string("a.png") + pf::kBakedImageSuffix, asString(c.baked));
        pf::FileSystem files;
        files.addSearchPath(dir.path());
        const pf::ImageFile file = pf::readImageFile(files, "a.png");
        ASSERT_EQ(file.status, pf::ImageFile::Status::Decoded);
        EXPECT_TRUE(file.image.rgba == (c.bakedShown ? other : shown).rgba);
        EXPECT_NE(file.bakedError.find(c.why), std::string::npos) << file.bakedError;
        EXPECT_EQ(file.bakedError.empty(), std::string(c.why).empty()) << file.bakedError;
        pf::LogCapture log;
        pf::logImageFailure(file);
        EXPECT_EQ(log.count("texture"), std::string(c.why).empty() ? 0u : 1u) << log.text();
    }
}

}  // namespace
