// The real program, headless, through every page of the spa (tests/scripts/spa.txt): what
// the screenshots show where each tool went, and the sounds and host calls in order.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PngFile.h"
#include "Sessions.h"
#include "scenes/spa/SpaPlacement.h"
#include "tools/assetgen/common/Girls.h"

namespace {

using desktop_test::Placed;
using desktop_test::readPng;
using desktop_test::readResource;

// The script's strokes run at finger height 400 from x 300 to 500; the soap's stamps sit
// 50 above the finger, a lotion's also 20 to the left. Rows at 440 keep clear of the pimples.
constexpr float kStrokeY = 440;
// strokeChanged samples both ends in steps of 4, so 300 to 500 gives 51 points.
constexpr float kStrokeFrom = 300;
constexpr float kStrokeTo = 500;

namespace spa = game::spa;
constexpr float kLotionLeft = static_cast<float>(spa::kLotionStampFromFinger.x);

// Drops 0 to 9, which the showers raise.
constexpr std::span<const game::Placement> kDrops = std::span(spa::kWaterDrops).first(10);
// pimples[0] lies in the corner, under the panel.
constexpr std::span<const game::Placement> kPimples = std::span(spa::kPimples).subspan(1);

class SpaSessionTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Leaves session_ null when there is no GL, which is why SetUp runs REQUIRE_OFFSCREEN_GL
        // before it checks the pointer.
        if (!desktop_test::offscreenGlMissing().empty()) return;
        session_ = desktop_test::playSession("spa.txt").release();
    }
    // GoogleTest can repeat a suite within one process, so the caches go together with the
    // session; otherwise a second round would compare the first round's pictures.
    static void TearDownTestSuite() {
        delete session_;
        session_ = nullptr;
        shots_.clear();
        art_.clear();
    }
    // A fatal failure here keeps GoogleTest from running the test body, so a session that ended
    // badly is reported with its log instead of as missing pictures.
    void SetUp() override {
        REQUIRE_OFFSCREEN_GL();
        ASSERT_NE(session_, nullptr);
        ASSERT_EQ(session_->run.exitCode, 0) << session_->run.describe();
    }

    static const pf::Image& shot(const std::string& name) {
        auto it = shots_.find(name);
        if (it == shots_.end()) {
            std::optional<pf::Image> image = readPng(session_->file(name));
            EXPECT_TRUE(image) << name;
            it = shots_.emplace(name, image ? std::move(*image) : pf::Image{}).first;
        }
        return it->second;
    }
    static Placed placed(const game::Placement& a) {
        auto it = art_.find(a.image);
        if (it == art_.end()) {
            std::optional<pf::Image> image = readResource(a.image);
            EXPECT_TRUE(image) << a.image;
            it = art_.emplace(a.image, image ? std::move(*image) : pf::Image{}).first;
        }
        return {&it->second, static_cast<float>(a.at.x), static_cast<float>(a.at.y)};
    }
    // A stray hair as the scene shows it: its white art tinted with dolly's hair shade.
    static Placed strayHair(const game::Placement& a) {
        const std::string key = std::string("tinted ") + a.image;
        auto it = art_.find(key);
        if (it == art_.end()) {
            pf::Image image = *placed(a).image;
            const assetgen::Rgb tint = assetgen::kDolly.hairShade;
            const auto times = [](std::uint8_t c, double t) {
                return static_cast<std::uint8_t>(c * t + 0.5);
            };
            for (int y = 0; y < image.height; ++y) {
                for (int x = 0; x < image.width; ++x) {
                    pf::Color4B c = image.pixel(x, y);
                    image.setPixel(
                        x, y, {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), c.a});
                }
            }
            it = art_.emplace(key, std::move(image)).first;
        }
        return {&it->second, static_cast<float>(a.at.x), static_cast<float>(a.at.y)};
    }
    // Points every 4 units along the stroke at which `picture` differs from `before`.
    static std::vector<bool> strokeChanged(const pf::Image& picture, const pf::Image& before,
                                           float dx) {
        std::vector<bool> changed;
        for (float x = kStrokeFrom; x <= kStrokeTo; x += 4) {
            const float px = x + dx;
            changed.push_back(!desktop_test::near(desktop_test::pixelAt(picture, px, kStrokeY),
                                                  desktop_test::pixelAt(before, px, kStrokeY), 3));
        }
        return changed;
    }
    static std::size_t changedCount(const std::vector<bool>& along) {
        std::size_t n = 0;
        for (bool c : along) n += c;
        return n;
    }
    static std::size_t longestUnchangedRun(const std::vector<bool>& along) {
        std::size_t longest = 0, run = 0;
        for (bool c : along) {
            run = c ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return longest;
    }
    // Share of the pixels where the art is plainly drawn (alpha 96 or more) at which the
    // two pictures differ; the dirt is translucent everywhere.
    static double differingUnder(const pf::Image& picture, const pf::Image& reference, Placed art) {
        const pf::Image& image = *art.image;
        const float left = art.x - static_cast<float>(image.width) / 2;
        const float top = art.y + static_cast<float>(image.height) / 2;
        int drawn = 0, differing = 0;
        for (int j = 0; j < image.height; j += 2) {
            for (int i = 0; i < image.width; i += 2) {
                if (image.pixel(i, j).a < 96) continue;
                const float x = left + static_cast<float>(i) + 0.5f;
                const float y = top - static_cast<float>(j) - 0.5f;
                ++drawn;
                differing += !desktop_test::near(desktop_test::pixelAt(picture, x, y),
                                                 desktop_test::pixelAt(reference, x, y), 3);
            }
        }
        return drawn > 0 ? static_cast<double>(differing) / drawn : 0.0;
    }
    static bool dropShows(const pf::Image& picture, const pf::Image& dry,
                          const game::Placement& drop) {
        const float x = static_cast<float>(drop.at.x);
        const float y = static_cast<float>(drop.at.y);
        return !desktop_test::near(desktop_test::pixelAt(picture, x, y),
                                   desktop_test::pixelAt(dry, x, y), 3);
    }
    const desktop_test::ProgramRun& run() const { return session_->run; }

  private:
    static desktop_test::Session* session_;
    static std::map<std::string, pf::Image> shots_;
    static std::map<std::string, pf::Image> art_;
};

desktop_test::Session* SpaSessionTest::session_ = nullptr;
std::map<std::string, pf::Image> SpaSessionTest::shots_;
std::map<std::string, pf::Image> SpaSessionTest::art_;

// The second move of the stroke is a fast one, 200 units in a frame: the foam shows along
// all of it, with no gap.
TEST_F(SpaSessionTest, TheSoapLeavesAnUnbrokenTrailOfFoam) {
    const std::vector<bool> along = strokeChanged(shot("soap.png"), shot("spa_start.png"), 0);
    // Integer arithmetic: 51 samples ask for 51 * 9 / 10 = 45 changed ones. The next check forbids
    // two unchanged neighbours, so the few misses allowed here cannot add up to a visible gap.
    EXPECT_GE(changedCount(along), along.size() * 9 / 10);
    EXPECT_LE(longestUnchangedRun(along), 1u);
}

TEST_F(SpaSessionTest, TheShowerWashesTheFoamOffAndWetsTheFaceAndTheTowelDriesIt) {
    const pf::Image& start = shot("spa_start.png");
    const std::vector<bool> along = strokeChanged(shot("dried.png"), start, 0);
    EXPECT_EQ(changedCount(along), 0u) << "the clean face is back once the mask is gone";
    for (const game::Placement& drop : kDrops) {
        EXPECT_TRUE(dropShows(shot("showered.png"), start, drop)) << drop.at.x << ", " << drop.at.y;
        EXPECT_FALSE(dropShows(shot("dried.png"), start, drop)) << drop.at.x << ", " << drop.at.y;
    }
}

TEST_F(SpaSessionTest, EachLotionPaintsAlongTheStroke) {
    for (const char* name : {"lotion1.png", "lotion2.png", "lotion3.png"}) {
        SCOPED_TRACE(name);
        const std::vector<bool> along = strokeChanged(shot(name), shot("dried.png"), kLotionLeft);
        EXPECT_GE(changedCount(along), along.size() * 9 / 10);
        EXPECT_LE(longestUnchangedRun(along), 1u);
    }
}

// With all four treatments on, the last showers faded the dirt away.
TEST_F(SpaSessionTest, TheDirtIsGoneOnceAllFourAreRinsedOff) {
    const Placed dirt = placed(spa::kDirtyFace);
    EXPECT_GT(differingUnder(shot("washed.png"), shot("dried.png"), dirt), 0.5);
    EXPECT_EQ(differingUnder(shot("dried.png"), shot("spa_start.png"), dirt), 0.0);
}

TEST_F(SpaSessionTest, NoStrayHairAndNoPimpleIsLeft) {
    for (const game::Placement& hair : spa::kStrayHairs) {
        EXPECT_GT(desktop_test::shownShare(shot("washed.png"), strayHair(hair), 6), 0.2)
            << hair.at.x;
        EXPECT_LT(desktop_test::shownShare(shot("plucked.png"), strayHair(hair), 6), 0.05)
            << hair.at.x;
    }
    for (const game::Placement& pimple : kPimples) {
        EXPECT_GT(desktop_test::shownShare(shot("plucked.png"), placed(pimple)), 0.3)
            << pimple.at.x;
        EXPECT_LT(desktop_test::shownShare(shot("popped.png"), placed(pimple)), 0.05)
            << pimple.at.x;
    }
}

TEST_F(SpaSessionTest, TheSlicesAndTheWatchShowForTheClockThenGo) {
    for (const game::Placement& slice : spa::kCucumberSlices) {
        EXPECT_GT(desktop_test::shownShare(shot("cucumbers.png"), placed(slice)), 0.9);
        EXPECT_LT(desktop_test::shownShare(shot("after_clock.png"), placed(slice)), 0.05);
    }
    EXPECT_GT(desktop_test::shownShare(shot("cucumbers.png"), placed(spa::kWatchFace)), 0.7);
    EXPECT_LT(desktop_test::shownShare(shot("after_clock.png"), placed(spa::kWatchFace)), 0.05);
}

// The steam rises from 130 above the finger while the steamer is held.
TEST_F(SpaSessionTest, SteamShowsWhileTheSteamerIsHeld) {
    const pf::Image& steaming = shot("steaming.png");
    const pf::Image& gone = shot("steam_gone.png");
    int differing = 0, all = 0;
    // A grid of 21 rows by 12 columns, 252 samples, of which more than 126 must differ.
    for (float y = 440; y <= 520; y += 4) {
        for (float x = 380; x <= 424; x += 4) {
            ++all;
            differing += !desktop_test::near(desktop_test::pixelAt(steaming, x, y),
                                             desktop_test::pixelAt(gone, x, y), 3);
        }
    }
    EXPECT_GT(differing, all / 2);
}

// Each treatment in the order played, then the advertisement before the tap of the next
// item. The makeup table may not be in this build: then the spa says so and stays.
TEST_F(SpaSessionTest, SoundsAndHostCallsComeInTheOrderOfPlay) {
    const char* const order[] = {
        "[audio] playEffect Scrub.mp3 loop=1",
        "[audio] stopEffect",  // the soap put back
        "[audio] playEffect Shower.mp3 loop=1",
        "[audio] playEffect CleanSound.mp3",
        "[audio] stopEffect",
        "[audio] playEffect towel touch.mp3",
        "[audio] playEffect Towel_Swish.mp3",
        "[game] Next : 1",
        "[audio] playEffect Tap_Sound.mp3",
        "[audio] playEffect Scrub.mp3 loop=1",
        "[game] Next : 4",
        "[audio] playEffect Twizzer.mp3",
        "[audio] playEffect Pimple Burst.mp3",
        "[game] Next : 5",
        "[audio] playEffect Cucumber_Pop.mp3",
        "[audio] playEffect Cucumber_Pop.mp3",
        "[audio] playEffect Soft_Chime.mp3",  // the clock runs out
        "[game] tag=1001",
        "[host] showInterstitial",
    };
    const std::vector<std::string> lines = run().lines();
    const auto after = [&lines](std::size_t from, const std::string& prefix) {
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].rfind(prefix, 0) == 0) return i;
        }
        return lines.size();
    };
    std::size_t at = after(0, "[host] showInterstitial");  // the section screen's
    for (const char* line : order) {
        at = after(at + 1, line);
        ASSERT_LT(at, lines.size()) << line << "\n" << run().describe();
    }
    const std::size_t ad = at;
    EXPECT_LT(after(ad, "[audio] playEffect Tap_Sound.mp3"), lines.size()) << "the tap follows";

    const auto count = [&lines](const std::string& prefix) {
        std::size_t n = 0;
        for (const std::string& line : lines) n += line.rfind(prefix, 0) == 0;
        return n;
    };
    EXPECT_EQ(count("[audio] playEffect CleanSound.mp3"), 4u) << "one for each mask washed off";
    const std::size_t showers = count("[audio] playEffect Shower.mp3 loop=1");
    const std::size_t scrubs = count("[audio] playEffect Scrub.mp3 loop=1");
    EXPECT_EQ(showers, 4u);
    EXPECT_EQ(scrubs, 4u) << "one loop for each stroke of soap or lotion";
    EXPECT_EQ(count("[audio] stopEffect"), showers + scrubs) << "every loop stopped on release";
    EXPECT_GE(count("[audio] playEffect Twizzer.mp3"), 8u) << "a pinch for every hair";
    EXPECT_GE(count("[audio] playEffect Towel_Swish.mp3"), 4u) << "each towel swishes";
    EXPECT_EQ(count("[audio] playEffect Cucumber_Pop.mp3"), 2u) << "one for each slice landed";
    EXPECT_EQ(count("[audio] playEffect Soft_Chime.mp3"), 1u)
        << "the clock's end; the steamer is put back before its stars";
}

}  // namespace
