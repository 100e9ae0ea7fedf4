// The real program, headless: pinky at the makeup table, one choice in each category a finger
// can reach across the five phases, then the wardrobe through the toolbar's next item and the
// photo. Every choice shows on her at the table, and the photo shows them in the wardrobe.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PngFile.h"
#include "Sessions.h"
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace {

using desktop_test::Placed;
using desktop_test::readPng;
using desktop_test::readResource;

// A layer the session chooses, where its scene places it.
struct Layer {
    std::string file;
    float x, y;
    double least;  // share of its opaque pixels that must show in its own colours
};

// Variant `number` of a makeup family, where the makeup table places it.
Layer atTheTable(const game::Placement& p, int number, double least) {
    char file[64];
    std::snprintf(file, sizeof file, p.image, number);
    return {file, static_cast<float>(p.at.x), static_cast<float>(p.at.y), least};
}

// makeup_to_photo.txt's choices, at the makeup table. The lenses show only through her eye
// openings and the eye shadow partly under the lines and lashes drawn over it.
namespace place = game::makeup;
const Layer kAtTheTable[] = {
    atTheTable(place::kHair, 8, 0.8),           atTheTable(place::kEyes, 5, 0.6),
    atTheTable(place::kEyelinerLayers, 2, 0.6), atTheTable(place::kEyeShadowLayers, 3, 0.3),
    atTheTable(place::kEyelashLayers, 3, 0.45), atTheTable(place::kEyebrowLayers, 2, 0.45),
    atTheTable(place::kBlushLayers, 5, 0.8),    atTheTable(place::kLipsLayers, 2, 0.7),
    atTheTable(place::kEarrings, 3, 0.6),
};

// The same choices on the wardrobe's face layers.
constexpr int kVisible = 96;
constexpr int kTolerance = 16;

// A variant of a wardrobe face layer, where the wardrobe's placement table puts it.
struct WardrobeLayer {
    const game::Placement* place;
    int variant;
    double least;
};

const WardrobeLayer kInThePhoto[] = {
    {&wardrobe::kLips, 2, 0.3}, {&wardrobe::kEyeshadow, 3, 0.12}, {&wardrobe::kHair, 8, 0.7},
    {&wardrobe::kEyes, 5, 0.4}, {&wardrobe::kEarrings, 3, 0.35},
};

// Share of the layer's visible pixels (alpha 96 and more) at which `picture` shows the layer
// laid over what `without` shows there: the same scene without that choice.
double shownOver(const pf::Image& picture, const pf::Image& without, Placed layer) {
    const int left =
        static_cast<int>(std::lround(layer.x - static_cast<float>(layer.image->width) / 2));
    const int top =
        picture.height -
        static_cast<int>(std::lround(layer.y + static_cast<float>(layer.image->height) / 2));
    long all = 0, shown = 0;
    for (int j = 0; j < layer.image->height; ++j) {
        for (int i = 0; i < layer.image->width; ++i) {
            const int px = left + i, py = top + j;
            const pf::Color4B art = layer.image->pixel(i, j);
            if (art.a < kVisible || px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                continue;
            const pf::Color4B under = without.pixel(px, py);
            const auto mix = [&art](std::uint8_t a, std::uint8_t u) {
                return static_cast<std::uint8_t>(
                    std::lround((a * art.a + u * (255 - art.a)) / 255.0));
            };
            const pf::Color4B expected{mix(art.r, under.r), mix(art.g, under.g),
                                       mix(art.b, under.b), 255};
            ++all;
            if (desktop_test::near(picture.pixel(px, py), expected, kTolerance)) ++shown;
        }
    }
    return all > 0 ? static_cast<double>(shown) / static_cast<double>(all) : 0.0;
}

// It shows over the scene without it, where the scene without it looked otherwise.
void expectShown(const pf::Image& with, const pf::Image& without, const Layer& layer) {
    const auto art = readResource(layer.file);
    ASSERT_TRUE(art) << layer.file;
    const Placed at{&*art, layer.x, layer.y};
    const double shown = shownOver(with, without, at);
    // The scene without the choice would pass only where the layer looks like what is there.
    const double anyway = shownOver(without, without, at);
    EXPECT_GE(shown, layer.least) << layer.file << " shows at " << shown << " of its pixels";
    EXPECT_LT(anyway, shown / 2) << layer.file << ": " << anyway << " without the choice";
}

// The toolbar's next item asks for the advertisement first, then plays its tap and builds
// the wardrobe, whose toolbar applies the sound state.
void expectTheAdvertisementBeforeTheWardrobe(const desktop_test::ProgramRun& run) {
    const std::vector<std::string> lines = run.lines();
    std::vector<std::size_t> ads;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == "[host] showInterstitial") ads.push_back(i);
    }
    ASSERT_EQ(ads.size(), 2u) << "the section screen's and the makeup table's\n" << run.describe();
    const std::size_t ad = ads[1];
    ASSERT_LT(ad + 3, lines.size());
    EXPECT_EQ(lines[ad + 1].rfind("[audio] playEffect Tap_Sound.mp3 ", 0), 0u) << lines[ad + 1];
    EXPECT_EQ(lines[ad + 2], "[audio] resumeBackgroundMusic");
    EXPECT_EQ(lines[ad + 3], "[audio] setEffectsVolume 5.00");
}

TEST(MakeUpSessionTest, EveryChoiceShowsAtTheTableAndInTheWardrobesPhoto) {
    REQUIRE_OFFSCREEN_GL();
    const auto s = desktop_test::playSession("makeup_to_photo.txt");
    ASSERT_EQ(s->run.exitCode, 0) << s->run.describe();
    // The same wardrobe with no makeup chosen: pinky's photo session.
    const auto plain = desktop_test::playSession("photo.txt");
    ASSERT_EQ(plain->run.exitCode, 0) << plain->run.describe();

    const auto start = readPng(s->file("makeup_start.png"));
    const auto done = readPng(s->file("makeup_done.png"));
    const auto photo = readPng(s->writable + "/Image_Save.png");
    const auto plainPhoto = readPng(plain->writable + "/Image_Save.png");
    ASSERT_TRUE(start && done && photo && plainPhoto);
    for (const Layer& layer : kAtTheTable) expectShown(*done, *start, layer);
    for (const WardrobeLayer& w : kInThePhoto) {
        char file[64];
        std::snprintf(file, sizeof file, w.place->image, w.variant);
        expectShown(
            *photo, *plainPhoto,
            {file, static_cast<float>(w.place->at.x), static_cast<float>(w.place->at.y), w.least});
    }

    // Nine choices, each with its sound; the photo shared once.
    std::size_t itemSounds = 0;
    for (const std::string& line : s->run.lines())
        itemSounds += line.rfind("[audio] playEffect MakeUp_Items.mp3 ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(itemSounds, 9u) << s->run.describe();
    EXPECT_EQ(s->run.count("[host] ShareDialog Image_Save.png"), 1u) << s->run.describe();
    expectTheAdvertisementBeforeTheWardrobe(s->run);
}

}  // namespace
