// The game library as a phone loads it: a JVM (host/java's PhoneHost) plays photo.txt's
// session through the library's entry points, its resources read from the archive inside a
// package file, sent to the background and losing its GL context on the way, and must show what the
// desktop program shows at the same moments, save the same photo and call the activity as the
// desktop calls its host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "PhoneHostRun.h"
#include "PngFile.h"
#include "ProgramRun.h"
#include "Sessions.h"
#include "TempDir.h"

namespace {

namespace fs = std::filesystem;
using desktop_test::ProgramRun;
using phone_test::linesStartingWith;

// In the main menu, its music playing.
constexpr int kPauseAfterFrame = 900;
// On the character selection: the screens after it draw images it already uploaded.
constexpr int kLoseContextAfterFrame = 1200;
// Both draw with the same renderer on the same driver: no channel of any pixel may differ
// by more than this.
constexpr int kTolerance = 2;

constexpr const char* kPauseLine = "[phonehost] pause after frame 900";
constexpr const char* kResumeLine = "[phonehost] resume";

// photo.txt with a screenshot after every wait ("moment_N.png"): the same moments of both.
struct Moments {
    std::string script;
    std::vector<std::string> shots;
};

Moments photoWithMoments() {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/tests/scripts/photo.txt");
    Moments m;
    for (std::string line; std::getline(in, line);) {
        m.script += line + "\n";
        if (line.rfind("wait ", 0) != 0) continue;
        m.shots.push_back("moment_" + std::to_string(m.shots.size() + 1) + ".png");
        m.script += "shot " + m.shots.back() + "\n";
    }
    m.shots.push_back("before_photo.png");
    return m;
}

struct Played {
    desktop_test::TempDir dir;
    ProgramRun run;
    std::vector<std::string> earlierCopies;  // in Pictures before the session
    std::string file(const std::string& name) const { return dir.path() + "/" + name; }
};

std::unique_ptr<Played> playOnDesktop(const Moments& m) {
    auto p = std::make_unique<Played>();
    const std::string script = p->dir.write("session.txt", m.script);
    p->run = desktop_test::runProgram({"--headless", "--script", script, "--log", "--writable",
                                       p->file("writable"), "--resources", MAKEOVER_RESOURCE_DIR},
                                      p->dir.path());
    return p;
}

// What an earlier session kept: a copy under the name the activity would give this one's
// photo at every second the session may end in, and one under the old "makeover-1.png".
constexpr const char* kEarlierCopy = "a copy an earlier session kept";
constexpr int kSessionSecondsAtMost = 600;

std::vector<std::string> earlierCopyNames() {
    std::vector<std::string> names{"makeover-1.png"};
    const std::time_t now = std::time(nullptr);
    for (int s = -5; s <= kSessionSecondsAtMost; ++s) {
        const std::time_t then = now + s;
        std::tm local{};
        localtime_r(&then, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        names.push_back(std::string("Makeover-") + stamp + "-1.png");
    }
    return names;
}

// The resources archive inside a bigger file, at an offset that is no multiple of anything,
// as an uncompressed asset sits in an app's package.
constexpr std::size_t kArchiveOffset = 4099;

std::string packageWithTheArchive(const Played& p) {
    const std::vector<std::uint8_t> archive = desktop_test::readBytes(MAKEOVER_RESOURCE_ARCHIVE);
    std::string package(kArchiveOffset, 'P');
    package.append(archive.begin(), archive.end());
    return p.dir.write("package.apk", package);
}

// Its images, sounds and definitions all come from the archive.
std::unique_ptr<Played> playOnPhone(const Moments& m) {
    auto p = std::make_unique<Played>();
    const std::string script = p->dir.write("session.txt", m.script);
    fs::create_directories(p->file("Pictures"));
    p->earlierCopies = earlierCopyNames();
    for (const std::string& name : p->earlierCopies) p->dir.write("Pictures/" + name, kEarlierCopy);
    p->run = phone_test::runPhoneHost(
        {"--archive", packageWithTheArchive(*p), "--archive-offset", std::to_string(kArchiveOffset),
         "--writable", p->file("writable"), "--pictures", p->file("Pictures"), "--script", script,
         "--pause-at", std::to_string(kPauseAfterFrame), "--lose-context-at",
         std::to_string(kLoseContextAfterFrame)},
        p->dir.path());
    return p;
}

// The largest difference of a colour channel between the two pictures (-1: not the same
// size, or not both readable).
int largestDifference(const std::string& pathA, const std::string& pathB) {
    const auto a = desktop_test::readPng(pathA);
    const auto b = desktop_test::readPng(pathB);
    if (!a || !b || a->width != b->width || a->height != b->height) return -1;
    int largest = 0;
    for (size_t i = 0; i < a->rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        largest = std::max(largest, std::abs(int(a->rgba[i]) - int(b->rgba[i])));
    }
    return largest;
}

// The lines with `prefix`, without those from `from` to the first `to` after it.
std::vector<std::string> withoutStretch(const ProgramRun& run, const std::string& prefix,
                                        const std::string& from, const std::string& to) {
    std::vector<std::string> kept;
    bool inside = false;
    for (const std::string& line : run.lines()) {
        if (line == from) inside = true;
        if (!inside && line.rfind(prefix, 0) == 0) kept.push_back(line);
        if (line == to) inside = false;
    }
    return kept;
}

class PhoneSession : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!desktop_test::offscreenGlMissing().empty()) return;
        moments_ = new Moments(photoWithMoments());
        desktop_ = playOnDesktop(*moments_).release();
        phone_ = playOnPhone(*moments_).release();
    }
    static void TearDownTestSuite() {
        delete phone_;
        delete desktop_;
        delete moments_;
    }
    void SetUp() override {
        REQUIRE_OFFSCREEN_GL();
        ASSERT_EQ(desktop_->run.exitCode, 0) << desktop_->run.describe();
        ASSERT_EQ(phone_->run.exitCode, 0) << phone_->run.describe();
    }

    static Moments* moments_;
    static Played* desktop_;
    static Played* phone_;
};

Moments* PhoneSession::moments_ = nullptr;
Played* PhoneSession::desktop_ = nullptr;
Played* PhoneSession::phone_ = nullptr;

// The VM's JNI checks report a leaked or misused reference, or an exception left pending,
// as a warning; the library loaded, wrote its start-up line and drew without GL errors.
TEST_F(PhoneSession, TheLibraryLoadsAndKeepsTheJniRules) {
    const ProgramRun& run = phone_->run;
    EXPECT_EQ(run.out.find("WARNING"), std::string::npos) << run.describe();
    EXPECT_EQ(run.err.find("WARNING"), std::string::npos) << run.describe();
    EXPECT_EQ(run.indexOf("[main] game library loaded: making the application"), 0u)
        << run.describe();
    EXPECT_TRUE(linesStartingWith(run, "[render]").empty()) << run.describe();
    EXPECT_EQ(linesStartingWith(run, "[phone] resources from an archive of ").size(), 1u)
        << run.describe();
}

TEST_F(PhoneSession, EveryMomentLooksAsOnTheDesktop) {
    ASSERT_GE(moments_->shots.size(), 10u);
    for (const std::string& shot : moments_->shots) {
        SCOPED_TRACE(shot);
        const int difference = largestDifference(desktop_->file(shot), phone_->file(shot));
        EXPECT_GE(difference, 0) << "missing or of another size";
        EXPECT_LE(difference, kTolerance);
    }
}

// The photo is the desktop's: an RGB picture of the surface, the same pixels; the activity
// kept the shared copy.
TEST_F(PhoneSession, ThePhotoIsTheDesktopsAndIsKept) {
    const std::string photo = phone_->file("writable/Image_Save.png");
    const auto header = desktop_test::readPngHeader(photo);
    ASSERT_TRUE(header) << phone_->run.describe();
    EXPECT_EQ(header->width, 768);
    EXPECT_EQ(header->height, 1024);
    EXPECT_EQ(header->colourType, 2) << "the photo must have no alpha channel";
    const int difference = largestDifference(desktop_->file("writable/Image_Save.png"), photo);
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, kTolerance);
    // Kept whole under the next free name; every earlier copy as it was; nothing hidden left.
    const auto kept =
        linesStartingWith(phone_->run, "[activity] ShareDialog Image_Save.png: kept as ");
    ASSERT_EQ(kept.size(), 1u) << phone_->run.describe();
    const fs::path copy = kept[0].substr(kept[0].rfind(' ') + 1);
    EXPECT_EQ(copy.parent_path(), fs::path(phone_->file("Pictures")));
    EXPECT_EQ(copy.filename().string().substr(copy.filename().string().size() - 6), "-2.png");
    EXPECT_TRUE(desktop_test::readBytes(copy.string()) == desktop_test::readBytes(photo));
    const std::vector<std::string>& earlier = phone_->earlierCopies;
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(phone_->file("Pictures"))) {
        ++files;
        if (entry.path() == copy) continue;
        const std::string name = entry.path().filename().string();
        EXPECT_NE(std::find(earlier.begin(), earlier.end(), name), earlier.end()) << name;
        const auto bytes = desktop_test::readBytes(entry.path().string());
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kEarlierCopy) << name;
    }
    EXPECT_EQ(files, earlier.size() + 1);
}

// The game calls the activity as it calls the desktop's host, with the same arguments and
// in the same order, and each call reaches the activity's Java method.
TEST_F(PhoneSession, TheActivityIsCalledInOrderWithItsArguments) {
    const std::vector<std::string> expected = {"[host] showInterstitial",
                                               "[host] ShareDialog Image_Save.png"};
    // The desktop's host also says where it kept the photo.
    auto desktopCalls = linesStartingWith(desktop_->run, "[host]");
    std::erase_if(desktopCalls, [](const std::string& line) {
        return line.rfind("[host] photo kept at ", 0) == 0;
    });
    EXPECT_EQ(desktopCalls, expected);
    EXPECT_EQ(linesStartingWith(phone_->run, "[host]"), expected);
    const auto arrived = linesStartingWith(phone_->run, "[activity]");
    ASSERT_EQ(arrived.size(), 2u) << phone_->run.describe();
    EXPECT_EQ(arrived[0], "[activity] showInterstitial: no advertisements here");
    EXPECT_EQ(arrived[1].rfind("[activity] ShareDialog Image_Save.png: kept as ", 0), 0u)
        << arrived[1];
}

// In the background the music and the effects pause, and come back on resume; apart from
// that the sound is the desktop's, call for call.
TEST_F(PhoneSession, APauseInTheMiddlePausesTheSoundAndResumeResumesIt) {
    const ProgramRun& run = phone_->run;
    const auto lines = run.lines();
    const auto at = [&](const std::string& line, size_t from) {
        return static_cast<size_t>(std::find(lines.begin() + from, lines.end(), line) -
                                   lines.begin());
    };
    const size_t pause = at(kPauseLine, 0);
    const size_t resume = at(kResumeLine, pause);
    ASSERT_LT(resume, lines.size()) << run.describe();
    EXPECT_LT(at("[audio] pauseBackgroundMusic", pause), resume);
    EXPECT_LT(at("[audio] pauseAllEffects", pause), resume);
    const size_t musicBack = at("[audio] resumeBackgroundMusic", resume);
    EXPECT_LT(musicBack, lines.size());
    EXPECT_LT(at("[audio] resumeAllEffects", resume), lines.size());
    // The second pause was one too many; said once.
    EXPECT_EQ(run.count("[phone] pause while already in the background; ignored"), 1u);
    // Nothing else of the sound differs from the desktop's: from the pause to the effects
    // coming back, the rest is call for call the same.
    EXPECT_EQ(withoutStretch(run, "[audio]", kPauseLine, "[audio] resumeAllEffects"),
              linesStartingWith(desktop_->run, "[audio]"));
}

// A second surface means the context was lost: the renderer is made again and the images
// the screens still show are read again from their files (the later moments match).
TEST_F(PhoneSession, ALostContextIsRemadeWithItsImagesUploadedAgain) {
    const ProgramRun& run = phone_->run;
    const size_t lost = run.indexOf("[phonehost] the GL context is lost after frame 1200");
    ASSERT_LT(lost, run.lines().size()) << run.describe();
    EXPECT_GT(run.indexOf("[phone] the GL context was lost: the renderer is made again and the "
                          "images uploaded again"),
              lost);
    const auto restored =
        linesStartingWith(run, "[phone] the first frame in the new context read ");
    ASSERT_EQ(restored.size(), 1u) << run.describe();
    EXPECT_EQ(restored[0].find("read 0 "), std::string::npos) << restored[0];
}

}  // namespace
