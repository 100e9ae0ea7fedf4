// Every file of the assets list is generated and is a valid file of its kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "assets/AssetCatalog.h"
#include "assets/Decoders.h"

namespace assets_test {
namespace {

// The size check comes first because the unsigned subtraction would wrap for a string shorter than
// the tail.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Peak level relative to 16-bit full scale: 32768 gives 0 dB, 16384 about -6. Silence or an empty
// sound gives -200, since the logarithm of zero is not finite.
double peakDbfs(const Sound& s) {
    int peak = 0;
    for (std::int16_t v : s.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak > 0 ? 20.0 * std::log10(peak / 32768.0) : -200.0;
}

// The level of the whole sound, as a player's meter over the file reads it.
double rmsDbfs(const Sound& s) {
    double sum = 0;
    for (std::int16_t v : s.samples) sum += static_cast<double>(v) * v;
    const double rms =
        s.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.samples.size()));
    return rms > 0 ? 20.0 * std::log10(rms / 32768.0) : -200.0;
}

// The extension alone picks the decoder, and the match is case-sensitive: whatever does not end in
// ".wav" is read as MP3.
std::optional<Sound> decodeSound(const std::string& file) {
    return endsWith(file, ".wav") ? decodeWav(resourcePath(file)) : decodeMp3(resourcePath(file));
}

TEST(AssetFiles, ListCoversEveryKindAndScreen) {
    std::set<std::string> screens;
    for (const AssetRow& r : assetList()) screens.insert(r.screen);
    EXPECT_EQ(screens, (std::set<std::string>{"splash", "menu", "character", "section", "toolbar",
                                              "spa", "makeup", "dressup"}));
    EXPECT_EQ(filesOfKind("image").size(), 491u);
    EXPECT_EQ(filesOfKind("sound").size() + filesOfKind("music").size(), 16u);
    EXPECT_EQ(filesOfKind("particle").size(), 10u);
}

TEST(AssetFiles, EveryImageIsAPngThatDecodes) {
    for (const std::string& file : filesOfKind("image")) {
        const auto picture = decodePng(resourcePath(file));
        // A file that exists but does not decode ends the test at once; a missing one is only
        // recorded, so one run can list many missing images.
        ASSERT_TRUE(picture || !std::filesystem::exists(resourcePath(file)))
            << file << " exists but does not decode";
        EXPECT_TRUE(picture) << "missing image " << file;
        if (!picture) continue;
        EXPECT_GT(picture->width, 0) << file;
    }
}

// Only the invisible probes may be empty pictures; anything else drawn blank is a slip.
TEST(AssetFiles, EveryShownImageHasSomethingToSee) {
    for (const AssetRow& row : assetList()) {
        if (row.kind != "image" || row.role.find("invisible") != std::string::npos) continue;
        const auto p = decodePng(resourcePath(row.file));
        if (!p) continue;  // reported by EveryImageIsAPngThatDecodes
        bool visible = false;
        // Pixels are four bytes with alpha last, so the alphas sit at 3, 7, 11 and so on; the scan
        // stops at the first one above zero.
        for (size_t i = 3; i < p->rgba.size() && !visible; i += 4) visible = p->rgba[i] > 0;
        EXPECT_TRUE(visible) << row.file << " is fully transparent";
    }
}

TEST(AssetFiles, EverySoundDecodesToAudibleUnclippedSamples) {
    std::vector<std::string> sounds = filesOfKind("sound");
    for (const std::string& m : filesOfKind("music")) sounds.push_back(m);
    for (const std::string& file : sounds) {
        const auto s = decodeSound(file);
        EXPECT_TRUE(s) << "missing or undecodable sound " << file;
        if (!s) continue;
        EXPECT_EQ(s->rate, 44100) << file;
        ASSERT_FALSE(s->samples.empty()) << file;
        const double peak = peakDbfs(*s);
        // In sample values the two limits let the peak lie between about 1037 and 29204 of 32768.
        EXPECT_GT(peak, -30.0) << file << " is (nearly) silent";
        EXPECT_LT(peak, -1.0) << file << " is too loud or clipped";
    }
}

// Effects play over the music: each must be at least as loud as the music to be heard. The
// gentle answers to quiet actions are meant to stay in the background, under the others.
TEST(AssetFiles, EveryEffectIsAtLeastAsLoudAsTheMusic) {
    for (const std::string& music : filesOfKind("music")) {
        const auto m = decodeSound(music);
        ASSERT_TRUE(m) << music;
        const double musicLevel = rmsDbfs(*m);
        for (const AssetRow& row : assetList()) {
            if (row.kind != "sound" || row.role.starts_with("gentle:")) continue;
            const auto s = decodeSound(row.file);
            if (!s) continue;  // reported by the test above
            EXPECT_GE(rmsDbfs(*s), musicLevel) << row.file << " is drowned by " << music;
        }
    }
}

// The answers to quiet actions (their role says "gentle") stay under every other effect,
// at their loudest and on the whole.
TEST(AssetFiles, GentleSoundsAreQuieterThanEveryOtherEffect) {
    double loudestGentlePeak = -200, loudestGentleRms = -200;
    double quietestPeak = 0, quietestRms = 0;
    for (const AssetRow& row : assetList()) {
        if (row.kind != "sound") continue;
        const auto s = decodeSound(row.file);
        if (!s) continue;  // reported by EverySoundDecodesToAudibleUnclippedSamples
        if (row.role.starts_with("gentle:")) {
            loudestGentlePeak = std::max(loudestGentlePeak, peakDbfs(*s));
            loudestGentleRms = std::max(loudestGentleRms, rmsDbfs(*s));
        } else {
            quietestPeak = std::min(quietestPeak, peakDbfs(*s));
            quietestRms = std::min(quietestRms, rmsDbfs(*s));
        }
    }
    ASSERT_GT(loudestGentlePeak, -200.0) << "no gentle sound listed";
    EXPECT_LT(loudestGentlePeak, quietestPeak);
    EXPECT_LT(loudestGentleRms, quietestRms);
}

TEST(AssetFiles, EffectsAreShortAndTheMusicRunsHalfAMinute) {
    for (const std::string& file : filesOfKind("sound")) {
        const auto s = decodeSound(file);
        if (!s) continue;
        // Samples of all channels share one vector, hence the division by channels: 88200 samples
        // in stereo at 44100 Hz last one second.
        const double seconds =
            static_cast<double>(s->samples.size()) / s->channels / static_cast<double>(s->rate);
        EXPECT_LT(seconds, 3.0) << file;
    }
    const auto music = decodeMp3(resourcePath("news_intro.mp3"));
    ASSERT_TRUE(music);
    const double seconds = static_cast<double>(music->samples.size()) / music->channels /
                           static_cast<double>(music->rate);
    EXPECT_GT(seconds, 25.0);
    EXPECT_LT(seconds, 40.0);
}

// A loop is seamless when the jump from its last sample back to its first is no bigger
// than the ordinary steps between neighbouring samples, and when neither end is nearly
// silent (an encoder's priming or padding would show as a quiet stretch at the seam).
TEST(AssetFiles, LoopedSoundsMeetThemselvesWithoutAClick) {
    for (const char* file : {"Shower.mp3", "Scrub.mp3", "news_intro.mp3"}) {
        const auto s = decodeMp3(resourcePath(file));
        ASSERT_TRUE(s) << file;
        ASSERT_EQ(s->channels, 1) << file;
        const auto& x = s->samples;
        std::vector<int> steps;
        for (size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(x.front() - x.back()), p99) << file;
        constexpr size_t kWindow = 512;
        auto rms = [&](size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + kWindow; ++i) sum += static_cast<double>(x[i]) * x[i];
            return std::sqrt(sum / kWindow);
        };
        std::vector<double> levels;
        for (size_t at = 0; at + kWindow <= x.size(); at += kWindow) levels.push_back(rms(at));
        std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
        const double median = levels[levels.size() / 2];
        EXPECT_GT(rms(0), 0.1 * median) << file << " starts with a gap";
        EXPECT_GT(rms(x.size() - kWindow), 0.1 * median) << file << " ends with a gap";
    }
}

// The keys a definition cannot do without, and the element type each must have.
struct RequiredKey {
    const char* key;
    // Compared as text with the element type the parser reports, so a maxParticles written as a
    // real fails even when its value is whole.
    const char* type;
};
// The checks in the loop below read several of these with at(), which throws on a missing key, so
// a key read that way should stay in this table.
constexpr RequiredKey kAlwaysRequired[] = {
    {"mode", "integer"},     {"maxParticles", "integer"}, {"duration", "real"},
    {"life", "real"},        {"startSize", "real"},       {"startSizeVariance", "real"},
    {"startColor", "array"}, {"texture", "string"},
};

TEST(AssetFiles, EveryParticleDefinitionHasItsKeysAndItsImage) {
    for (const std::string& file : filesOfKind("particle")) {
        const auto plist = parsePlist(resourcePath(file));
        EXPECT_TRUE(plist) << "missing or unparsable " << file;
        if (!plist) continue;
        for (const RequiredKey& k : kAlwaysRequired) {
            const auto it = plist->find(k.key);
            // Ends the test on a missing key, before the at() calls further down can throw.
            ASSERT_NE(it, plist->end()) << file << " lacks " << k.key;
            EXPECT_EQ(it->second.type, k.type) << file << " " << k.key;
        }
        // Mode 1 needs a start radius; every other mode needs a speed.
        const bool radial = plist->at("mode").text == "1";
        EXPECT_TRUE(plist->count(radial ? "startRadius" : "speed")) << file;
        EXPECT_EQ(plist->at("startColor").text, "4") << file;
        // Text that is not a number converts to 0, so it fails the lower limit instead of passing
        // unnoticed.
        const int max = std::atoi(plist->at("maxParticles").text.c_str());
        EXPECT_GE(max, 1) << file;
        EXPECT_LE(max, 10000) << file;
        EXPECT_GT(std::atof(plist->at("life").text.c_str()), 0.0) << file;
        EXPECT_TRUE(decodePng(resourcePath(plist->at("texture").text)))
            << file << " names a missing image " << plist->at("texture").text;
    }
}

// The menu sparkles, the shower and the steam run while their emitter exists; every
// burst ends by itself within about two seconds, so the scenes that never remove them
// carry no cost.
TEST(AssetFiles, EndlessEmittersAndBurstsLastAsTheyShould) {
    // A new emitter meant to run without end must be named here, or the burst limits below will
    // reject its duration of -1.
    const std::set<std::string> endless = {"bg.plist", "water_Shower.plist", "Smoke.plist"};
    for (const std::string& file : filesOfKind("particle")) {
        const auto plist = parsePlist(resourcePath(file));
        // An unreadable definition is already reported by
        // EveryParticleDefinitionHasItsKeysAndItsImage.
        if (!plist) continue;
        const double duration = std::atof(plist->at("duration").text.c_str());
        if (endless.count(file)) {
            EXPECT_EQ(duration, -1.0) << file;
            continue;
        }
        const double life = std::atof(plist->at("life").text.c_str());
        // This key is optional, and without it the lifetime counts as having no spread.
        const double variance =
            plist->count("lifeVariance") ? std::atof(plist->at("lifeVariance").text.c_str()) : 0;
        EXPECT_GT(duration, 0.0) << file;
        // The last particle may be born as emission stops and live for the longest lifetime, so
        // the three add up: 0.5 + 1.0 + 0.5 gives 2.0 and passes, while a life of 2.0 gives 3.0
        // and fails.
        EXPECT_LE(duration + life + variance, 2.5) << file;
    }
}

}  // namespace
}  // namespace assets_test
