// The host a program plays itself (the desktop's): photos are kept under new names and never
// overwrite anything; outside pages open only past the gate; back quits.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/AdCall_Jni.h"
#include "host/LocalHost.h"
#include "platform/io/LogCapture.h"

namespace {

namespace fs = std::filesystem;

// Answers inside ask itself, so a test can check the outcome on the line after the call.
struct FakeGate : host::Gate {
    bool answersRight = false;
    int asked = 0;
    void ask(std::function<void(bool)> answered) override {
        ++asked;
        answered(answersRight);
    }
};

// A file that cannot be opened reads as an empty string, so comparing with known text also proves
// that the file exists.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the next line runs. The folder must exist already; an existing file is replaced.
    std::ofstream(path, std::ios::binary) << bytes;
}

class LocalHostTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("makeover-local-host-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        // Pictures is deliberately not made here: the host makes it when it first keeps a photo.
        fs::create_directories(root_ / "writable");
        start(config());
    }
    host::LocalHost::Config config() {
        host::LocalHost::Config config;
        config.photoFolder = (root_ / "writable").string();
        config.shelfFolder = (root_ / "Pictures").string();
        config.gate = &gate_;
        config.openPage = [this](const std::string& url) { opened_.push_back(url); };
        config.quit = [this] { ++quits_; };
        config.tell = [this](const std::string& line) { told_.push_back(line); };
        // With time standing still, two shares fall in the same second, and only the number at the
        // end of the name can tell them apart.
        config.clock = [] { return std::time_t{1700000000}; };  // one fixed second
        return config;
    }
    // AdCall_Jni holds a plain pointer to the host. It is cleared first because assigning host_
    // destroys the old host, and set again only once the new one is in place. Tests call this a
    // second time to play a restart of the program.
    void start(host::LocalHost::Config config) {
        AdCall_Jni::setHost(nullptr);
        host_ = std::make_unique<host::LocalHost>(std::move(config));
        AdCall_Jni::setHost(host_.get());
    }
    void TearDown() override {
        // The fixture's members, host_ among them, are destroyed after this, so the pointer must
        // go first.
        AdCall_Jni::setHost(nullptr);
        fs::remove_all(root_);
    }
    std::vector<fs::path> shelf() const {
        std::vector<fs::path> files;
        // Iterating over a missing folder would throw; here it counts as an empty shelf.
        if (!fs::exists(root_ / "Pictures")) return files;
        for (const auto& entry : fs::directory_iterator(root_ / "Pictures")) {
            files.push_back(entry.path());
        }
        // Directory order is unspecified. Sorted, the names ending in -1 and -2 come in the order
        // they were kept, though -10 would come before -2. Hidden files are listed too, which the
        // tests for leftovers rely on.
        std::sort(files.begin(), files.end());
        return files;
    }

    fs::path root_;
    // Declared before host_, which is given its address, so it outlives the host.
    FakeGate gate_;
    std::unique_ptr<host::LocalHost> host_;
    std::vector<std::string> opened_;
    std::vector<std::string> told_;
    int quits_ = 0;
};

TEST_F(LocalHostTest, EachShareKeepsANewCopyAndSaysWhere) {
    writeFile(root_ / "writable/Image_Save.png", "first photo");
    AdCall_Jni::ShareImageToJNI(true);
    // Both shares read the same file, so the first copy must hold its own bytes and not follow the
    // source.
    writeFile(root_ / "writable/Image_Save.png", "second photo");
    AdCall_Jni::ShareImageToJNI(true);

    const std::vector<fs::path> kept = shelf();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(readFile(kept[0]), "first photo");
    EXPECT_EQ(readFile(kept[1]), "second photo");
    EXPECT_NE(kept[0].filename(), kept[1].filename());
    EXPECT_TRUE(kept[0].filename().string().starts_with("Makeover-")) << kept[0];
    ASSERT_EQ(told_.size(), 2u);
    EXPECT_EQ(told_[1], "Photo saved to " + kept[1].string());
}

TEST_F(LocalHostTest, AFileAlreadyOnTheShelfIsNeverOverwritten) {
    writeFile(root_ / "writable/Image_Save.png", "new photo");
    AdCall_Jni::ShareImageToJNI(true);
    const fs::path firstName = shelf().at(0);
    ASSERT_TRUE(firstName.string().ends_with("-1.png")) << firstName;
    // Someone's own file takes the next name the shelf would pick in this second.
    std::string next = firstName.string();
    next.replace(next.size() - 6, 6, "-2.png");
    writeFile(next, "not ours");

    writeFile(root_ / "writable/Image_Save.png", "newer photo");
    AdCall_Jni::ShareImageToJNI(true);
    EXPECT_EQ(readFile(next), "not ours");
    EXPECT_EQ(shelf().size(), 3u);
    EXPECT_EQ(readFile(firstName), "new photo");
}

// Quick presses of the camera on an unchanged girl keep one copy; a photo that differs from
// the last one kept, or whose copy is gone from the shelf, is kept anew.
TEST_F(LocalHostTest, APhotoTheSameAsTheLastOneKeptIsNotKeptAgain) {
    struct Share {
        const char* photo;
        bool removeLastCopyFirst;
        size_t copiesAfter;
    };
    const Share shares[] = {
        {"pinky in a dress", false, 1}, {"pinky in a dress", false, 1},
        {"pinky in a dress", false, 1}, {"pinky in a coat", false, 2},
        {"pinky in a dress", false, 3}, {"pinky in a dress", true, 3},
    };
    for (const Share& s : shares) {
        SCOPED_TRACE(s.photo);
        if (s.removeLastCopyFirst) fs::remove(shelf().back());
        writeFile(root_ / "writable/Image_Save.png", s.photo);
        AdCall_Jni::ShareImageToJNI(true);
        EXPECT_EQ(shelf().size(), s.copiesAfter);
    }
    ASSERT_EQ(told_.size(), std::size(shares));
    EXPECT_EQ(told_[0], told_[2]) << "the same copy is named each time";
}

TEST_F(LocalHostTest, AMissingPhotoKeepsNothing) {
    pf::LogCapture log;
    AdCall_Jni::ShareImageToJNI(true);
    EXPECT_TRUE(shelf().empty());
    EXPECT_TRUE(told_.empty());
    EXPECT_NE(log.text().find("host: photo not kept: cannot read"), std::string::npos)
        << log.text();
}

// A kill while saving or copying leaves a hidden temporary file; the next start removes it,
// and nothing else (the user's own files on the shelf stay whatever their names).
TEST_F(LocalHostTest, LeftoversOfInterruptedSavesAndCopiesGoAtStart) {
    fs::create_directories(root_ / "Pictures");
    writeFile(root_ / "writable/.Image_Save.png.Ab12Cd", "half a photo");
    writeFile(root_ / "writable/Image_Save.png", "the photo");
    writeFile(root_ / "Pictures/.Makeover-copy.x9Y8z7", "half a copy");
    // Hidden and with a six-letter ending like the real leftovers, but without the copy's own
    // prefix, so it must stay.
    writeFile(root_ / "Pictures/.holiday.png.abcdef", "the user's");
    writeFile(root_ / "Pictures/Makeover-20231114-221320-1.png", "a kept photo");
    pf::LogCapture log;
    // SetUp has already started a host, before these files existed; this second start is the one
    // that finds them.
    start(config());
    EXPECT_FALSE(fs::exists(root_ / "writable/.Image_Save.png.Ab12Cd"));
    EXPECT_FALSE(fs::exists(root_ / "Pictures/.Makeover-copy.x9Y8z7"));
    EXPECT_EQ(readFile(root_ / "writable/Image_Save.png"), "the photo");
    EXPECT_EQ(readFile(root_ / "Pictures/.holiday.png.abcdef"), "the user's");
    EXPECT_EQ(shelf().size(), 2u);
    EXPECT_EQ(log.count("host"), 2u) << log.text();
}

// A copy goes under its photo name only once whole: no temporary file is left either.
TEST_F(LocalHostTest, ACopyLeavesNoTemporaryFile) {
    writeFile(root_ / "writable/Image_Save.png", std::string(100000, 'p'));
    AdCall_Jni::ShareImageToJNI(true);
    const std::vector<fs::path> kept = shelf();
    // As shelf() also lists hidden files, a count of one rules out a temporary file beside the
    // photo.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]).size(), 100000u);
}

// Killed at any moment while copying, the shelf holds whole photos only: an unfinished copy
// is a hidden temporary file, which the next start removes.
TEST_F(LocalHostTest, AKillDuringACopyNeverLeavesAPartOfAPhoto) {
    const std::string photo(8 << 20, 'p');
    writeFile(root_ / "writable/Image_Save.png", photo);
    host::PhotoShelf shelfOf((root_ / "Pictures").string());
    std::mt19937 random(13);
    int interrupted = 0;
    for (int kill = 0; kill < 20; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            shelfOf.keep((root_ / "writable/Image_Save.png").string(), 1700000000 + kill, nullptr);
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) ++interrupted;
    }
    int leftovers = 0;
    for (const fs::path& file : shelf()) {
        if (file.filename().string().starts_with(".")) {
            ++leftovers;
        } else {
            EXPECT_EQ(fs::file_size(file), photo.size()) << file;
        }
    }
    EXPECT_GT(interrupted, 0) << "no copy was cut short: the test shows nothing";
    start(config());
    for (const fs::path& file : shelf()) {
        EXPECT_FALSE(file.filename().string().starts_with(".")) << file << " left behind";
    }
    RecordProperty("leftovers_removed", leftovers);
}

TEST_F(LocalHostTest, WithoutAPicturesFolderNothingIsKeptAndTheLogSaysWhy) {
    auto c = config();
    c.shelfFolder = "";
    c.noShelf = "no pictures folder: HOME is not set";
    start(std::move(c));
    // The photo is there, so the lack of a folder is the only reason left for not keeping it.
    writeFile(root_ / "writable/Image_Save.png", "photo");
    pf::LogCapture log;
    AdCall_Jni::ShareImageToJNI(true);
    EXPECT_TRUE(told_.empty());
    EXPECT_NE(log.text().find("photo not kept: no pictures folder: HOME is not set"),
              std::string::npos)
        << log.text();
    EXPECT_FALSE(fs::exists(root_ / "Pictures"));
}

TEST_F(LocalHostTest, PagesOpenOnlyPastTheGate) {
    gate_.answersRight = false;
    AdCall_Jni::MoreGame();
    AdCall_Jni::RateGame();
    // Each call asks anew; an answer is not carried over to the next page.
    EXPECT_EQ(gate_.asked, 2);
    EXPECT_TRUE(opened_.empty());

    gate_.answersRight = true;
    AdCall_Jni::MoreGame();
    AdCall_Jni::RateGame();
    const std::vector<std::string> expected = {host::LocalHost::kMoreGamesPage,
                                               host::LocalHost::kRatePage};
    EXPECT_EQ(opened_, expected);
}

TEST_F(LocalHostTest, BackQuitsAndAdvertisementsDoNothing) {
    AdCall_Jni::showFullScreenAd();
    AdCall_Jni::showSmallBanner();
    EXPECT_EQ(quits_, 0);
    AdCall_Jni::BackButtonClicked();
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(opened_.empty());
    // Quitting goes past the gate without a question.
    EXPECT_EQ(gate_.asked, 0);
}

}  // namespace
