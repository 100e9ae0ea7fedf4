/*
 * Checks encoding to RGB files, decoding of several PNG colour types to 8-bit RGBA, and the
 * refusal of damaged or implausible input. Most inputs come from the project's own encoder, fed
 * with a generated pattern and then cut, altered or given a false header. Colour types that
 * encoder does not write are produced directly with libspng. Decoding failures must return nothing
 * and give a reason, and loading by name must turn a failure into one log line.
 */
#include <gtest/gtest.h>
#include <spng.h>

#include <cstdlib>

#include "io_temp_dir.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"
#include "platform/io/Png.h"

namespace {

using iotest::TempDir;

// Every channel varies, with odd sizes so row strides are not round numbers.
pf::Image patterned(int width, int height) {
    pf::Image image = pf::Image::filled(width, height, {});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits, so larger images wrap round: x = 40 gives 280,
            // stored as 24.
            image.setPixel(x, y,
                           {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                            static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x + y)});
        }
    }
    return image;
}

TEST(Png, RgbRoundTripKeepsColoursAndDropsAlpha) {
    const pf::Image original = patterned(37, 23);
    const std::vector<std::uint8_t> png = pf::encodePngRgb(original);
    // 33 bytes are the 8-byte signature plus the 25-byte IHDR chunk: length 4, type 4, data 13,
    // checksum 4.
    ASSERT_GT(png.size(), 33u);
    // The IHDR data starts at byte 16, and width and height take four bytes each, which puts the
    // bit depth at 24 and the colour type at 25.
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], SPNG_COLOR_TYPE_TRUECOLOR) << "colour type: RGB, no alpha channel";

    std::string error;
    const auto decoded = pf::decodePng(png, &error);
    ASSERT_TRUE(decoded) << error;
    ASSERT_EQ(decoded->width, 37);
    ASSERT_EQ(decoded->height, 23);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x) {
            const pf::Color4B want = original.pixel(x, y);
            // The pattern's own alpha varies, so a fixed 255 proves that it was dropped and not
            // carried over.
            ASSERT_EQ(decoded->pixel(x, y), (pf::Color4B{want.r, want.g, want.b, 255}))
                << x << "," << y;
        }
    }
}

TEST(Png, SameImageGivesSameBytes) {
    const pf::Image image = patterned(64, 48);
    EXPECT_EQ(pf::encodePngRgb(image), pf::encodePngRgb(image));
}

TEST(Png, EmptyImageEncodesToNothing) {
    EXPECT_TRUE(pf::encodePngRgb(pf::Image{}).empty());
    // 4 x 4 pixels need 64 bytes. With only 10 the encoder must refuse, as it would otherwise read
    // past the end.
    EXPECT_TRUE(pf::encodePngRgb(pf::Image{4, 4, std::vector<std::uint8_t>(10)}).empty());
}

// A 2 x 1 PNG of any colour type, written straight through the library; `raw` holds the
// samples as the file stores them (16-bit ones big-endian).
std::vector<std::uint8_t> encodeRaw(std::uint8_t colourType, std::uint8_t bitDepth,
                                    std::vector<std::uint8_t> raw, bool paletteWithAlpha) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    // Width, height, bit depth and colour type come first; the zeros select the standard
    // compression and filter methods and no interlacing.
    spng_ihdr ihdr{2, 1, bitDepth, colourType, 0, 0, 0};
    spng_set_ihdr(ctx, &ihdr);
    if (colourType == SPNG_COLOR_TYPE_INDEXED) {
        spng_plte plte{};
        plte.n_entries = 2;
        plte.entries[0] = {10, 20, 30, 0};
        plte.entries[1] = {200, 100, 50, 0};
        spng_set_plte(ctx, &plte);
        if (paletteWithAlpha) {
            spng_trns trns{};
            // Only the first palette entry gets an alpha value. Entries beyond the tRNS list count
            // as opaque, which is why the second colour is expected with 255.
            trns.n_type3_entries = 1;
            trns.type3_alpha[0] = 77;
            spng_set_trns(ctx, &trns);
        }
    }
    std::vector<std::uint8_t> png;
    // On failure the vector stays empty, and the calling test checks for that before decoding.
    if (spng_encode_image(ctx, raw.data(), raw.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE) == 0) {
        size_t length = 0;
        int rc = 0;
        auto* buffer = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &length, &rc));
        png.assign(buffer, buffer + length);
        // The library hands the finished buffer over to the caller, so it is freed here after the
        // copy and not by spng_ctx_free.
        std::free(buffer);
    }
    spng_ctx_free(ctx);
    return png;
}

TEST(Png, AnyColourTypeDecodesToStraightRgba) {
    struct Case {
        const char* what;
        std::uint8_t colourType, bitDepth;
        std::vector<std::uint8_t> raw;
        bool paletteAlpha;
        pf::Color4B first, second;
    };
    // Palette samples are indices: {1, 0} puts the second entry first, so mixed-up entries would
    // show. The 16-bit case has 2 pixels x 3 channels x 2 bytes = 12 bytes; the pair 128, 0 is
    // 0x8000 and must come out as 128.
    const Case cases[] = {
        {"grey",
         SPNG_COLOR_TYPE_GRAYSCALE,
         8,
         {0, 200},
         false,
         {0, 0, 0, 255},
         {200, 200, 200, 255}},
        {"grey + alpha",
         SPNG_COLOR_TYPE_GRAYSCALE_ALPHA,
         8,
         {50, 0, 250, 128},
         false,
         {50, 50, 50, 0},
         {250, 250, 250, 128}},
        {"palette",
         SPNG_COLOR_TYPE_INDEXED,
         8,
         {1, 0},
         false,
         {200, 100, 50, 255},
         {10, 20, 30, 255}},
        {"palette + tRNS",
         SPNG_COLOR_TYPE_INDEXED,
         8,
         {0, 1},
         true,
         {10, 20, 30, 77},
         {200, 100, 50, 255}},
        {"RGBA",
         SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
         8,
         {1, 2, 3, 0, 250, 251, 252, 200},
         false,
         {1, 2, 3, 0},
         {250, 251, 252, 200}},
        {"RGB 16-bit",
         SPNG_COLOR_TYPE_TRUECOLOR,
         16,
         {255, 0, 0, 0, 128, 0, 0, 0, 0, 0, 255, 255},
         false,
         {255, 0, 128, 255},
         {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        const auto png = encodeRaw(c.colourType, c.bitDepth, c.raw, c.paletteAlpha);
        ASSERT_FALSE(png.empty()) << c.what;
        std::string error;
        const auto image = pf::decodePng(png, &error);
        ASSERT_TRUE(image) << c.what << ": " << error;
        EXPECT_EQ(image->pixel(0, 0), c.first) << c.what;
        EXPECT_EQ(image->pixel(1, 0), c.second) << c.what;
    }
}

TEST(Png, BrokenBytesGiveNothingAndSayWhy) {
    const std::vector<std::uint8_t> good = pf::encodePngRgb(patterned(40, 40));
    // Returns the first n bytes; n must not be larger than the file.
    auto cut = [&](std::size_t n) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + n);
    };
    std::vector<std::uint8_t> flipped = good;
    flipped[good.size() / 2] ^= 0x5a;  // inside the image data: its checksum no longer matches
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};

    // The closing IEND chunk is 12 bytes long, so cutting 12 removes exactly that chunk. Cutting
    // 14 also takes two of the four checksum bytes of the chunk before it.
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty", {}},
        {"not a PNG", text},
        {"signature only", cut(8)},
        {"header cut", cut(20)},
        {"half the file", cut(good.size() / 2)},
        {"end chunk missing", cut(good.size() - 12)},
        {"last checksum cut", cut(good.size() - 14)},
        {"corrupt image data", flipped},
    };
    for (const auto& [what, bytes] : cases) {
        std::string error;
        EXPECT_FALSE(pf::decodePng(bytes, &error)) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

// The CRC that PNG chunks use, worked out bit by bit. Kept separate from the code under test so
// that an altered header can be given a matching checksum.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= data[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
    // The highest byte goes first: 16384 is 0x4000 and is written as 0, 0, 64, 0. Four bytes must
    // already exist from `at` on.
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// A valid small PNG whose header (with a correct checksum) claims another size.
std::vector<std::uint8_t> claiming(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = pf::encodePngRgb(patterned(8, 8));
    putBigEndian(png, 16, width);
    putBigEndian(png, 20, height);
    // Must come after both sizes are written, since the checksum covers them. It starts at the
    // type, byte 12, and runs for 17 bytes, so it is stored at 12 + 17 = 29.
    putBigEndian(png, 29, crc32(png.data() + 12, 17));  // over "IHDR" and its 13 bytes
    return png;
}

// Each is refused from its header, before any memory for the pixels is asked for.
TEST(Png, AHeaderClaimingMoreThanIsPlausibleIsRefusedBeforeDecoding) {
    // The cases separate the limits. 16 x 9000 is few pixels but too long on one side; 5000 x 5000
    // fits on each side but makes 25000000 pixels; 4000 x 4000 passes both with 16000000 and fails
    // only because the small file cannot hold that much.
    const std::pair<std::vector<std::uint8_t>, const char*> cases[] = {
        {claiming(16384, 16384), "more than 8192 on a side"},
        {claiming(16, 9000), "more than 8192 on a side"},
        {claiming(5000, 5000), "more than 16777216"},
        {claiming(4000, 4000), "bytes of file can hold"},
        {claiming(1200, 1000), "bytes of file can hold"},
    };
    for (const auto& [png, why] : cases) {
        std::string error;
        EXPECT_FALSE(pf::decodePng(png, &error)) << why;
        EXPECT_NE(error.find("the header claims"), std::string::npos) << why << ": " << error;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

// The plausibility check lets through the most compressible image there is.
TEST(Png, AHugeSingleColourImageStillDecodes) {
    // 2048 x 2048 is 4194304 pixels, below the pixel limit, so only the comparison with the file's
    // length could wrongly refuse it.
    const pf::Image flat = pf::Image::filled(2048, 2048, {200, 10, 10, 255});
    const auto png = pf::encodePngRgb(flat, {9, 0, 0});
    std::string error;
    const auto image = pf::decodePng(png, &error);
    ASSERT_TRUE(image) << error << " (" << png.size() << " bytes)";
    EXPECT_EQ(image->width, 2048);
}

TEST(Png, SizeComesFromTheHeaderAlone) {
    const std::vector<std::uint8_t> png = pf::encodePngRgb(patterned(31, 17));
    int width = 0, height = 0;
    // The first 33 bytes end with the IHDR chunk, so no image data is needed to learn the size.
    ASSERT_TRUE(pf::readPngSize(std::span(png).first(33), width, height));
    EXPECT_EQ(width, 31);
    EXPECT_EQ(height, 17);
    // 16 bytes stop right before the width, so there is nothing to read yet.
    EXPECT_FALSE(pf::readPngSize(std::span(png).first(16), width, height));
    EXPECT_FALSE(pf::readPngSize({}, width, height));
}

TEST(Png, LoadLogsOnePngLineNamingTheFile) {
    TempDir dir;
    const auto png = pf::encodePngRgb(patterned(8, 8));
    dir.write("good.png", std::string(png.begin(), png.end()));
    // 40 bytes hold the whole header and 7 bytes of what follows, so the size is readable but the
    // image is not.
    dir.write("cut.png", std::string(png.begin(), png.begin() + 40));
    pf::FileSystem files;
    files.addSearchPath(dir.path());

    pf::LogCapture capture;
    const auto good = pf::loadPng(files, "good.png");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->width, 8);
    EXPECT_TRUE(capture.lines().empty()) << capture.text();

    for (const char* name : {"cut.png", "missing.png"}) {
        capture.clear();
        EXPECT_FALSE(pf::loadPng(files, name)) << name;
        // Counting all lines, not just the "png" ones, makes sure that a missing file is not also
        // reported by the file reader.
        ASSERT_EQ(capture.lines().size(), 1u) << capture.text();
        EXPECT_EQ(capture.count("png"), 1u) << capture.text();
        EXPECT_NE(capture.lines()[0].find(std::string("'") + name + "'"), std::string::npos)
            << capture.text();
    }
}

}  // namespace
