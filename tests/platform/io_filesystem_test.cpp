/*
 * Checks how names are turned into full paths through an ordered list of search folders, how files
 * are read under a size limit, and how the writable folder is chosen from the environment. Files
 * are laid out in a temporary folder, and log output is captured where the number of lines
 * matters. Some tests change the working folder or environment variables, which belong to the
 * whole process, so they put them back before they end.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "io_temp_dir.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LogCapture.h"

namespace {

using iotest::TempDir;

TEST(FileSystem, FirstSearchPathHoldingTheFileWins) {
    TempDir dir;
    dir.write("first/only_first.png", "1");
    dir.write("first/both.png", "first");
    dir.write("second/both.png", "second");
    dir.write("second/sub/nested.png", "n");
    std::filesystem::create_directories(dir / "first/folder.png");  // a folder is not a file
    dir.write("second/folder.png", "file");

    pf::FileSystem files;
    files.addSearchPath(dir / "first");
    // The trailing slash is deliberate: the paths expected below contain a single separator after
    // "second".
    files.addSearchPath(dir / "second/");

    EXPECT_EQ(files.fullPath("both.png"), dir / "first/both.png");
    EXPECT_EQ(files.fullPath("only_first.png"), dir / "first/only_first.png");
    EXPECT_EQ(files.fullPath("sub/nested.png"), dir / "second/sub/nested.png");
    // The folder of that name in the first search path is passed over and the search goes on to
    // the second.
    EXPECT_EQ(files.fullPath("folder.png"), dir / "second/folder.png");
    EXPECT_EQ(files.fullPath("missing.png"), "");
    // An empty name must not resolve to the search folder itself.
    EXPECT_EQ(files.fullPath(""), "");
    EXPECT_TRUE(files.exists("both.png"));
    EXPECT_FALSE(files.exists("missing.png"));
    EXPECT_EQ(files.readBytes("both.png"), std::vector<std::uint8_t>({'f', 'i', 'r', 's', 't'}));
}

TEST(FileSystem, AbsoluteNamesSkipTheSearchPath) {
    TempDir dir;
    const std::string absolute = dir.write("elsewhere/photo.png", "x");
    pf::FileSystem files;
    // No search path has been added, so the absolute name is found on its own.
    EXPECT_EQ(files.fullPath(absolute), absolute);
    EXPECT_EQ(files.fullPath(dir / "elsewhere/none.png"), "");
}

// A relative folder (as the play script passes it) names the folder of the moment it was
// given; what is found on it can be read by its full path, or looked up again, unchanged.
TEST(FileSystem, RelativeSearchPathsAreKeptAbsolute) {
    TempDir dir;
    dir.write("build/resources/bg.plist", "p");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    pf::FileSystem files;
    files.addSearchPath("build/resources/");
    // The old working folder is back before the lookup, so a search path kept in relative form
    // would no longer lead to the file.
    std::filesystem::current_path(before);

    const std::string found = files.fullPath("bg.plist");
    EXPECT_EQ(found, dir / "build/resources/bg.plist");
    EXPECT_EQ(files.fullPath(found), found);
    EXPECT_EQ(pf::readFile(found, 16), std::vector<std::uint8_t>{'p'});
    EXPECT_EQ(files.readBytes("bg.plist"), std::vector<std::uint8_t>{'p'});
}

TEST(FileSystem, ReadingStopsAtTheLimit) {
    TempDir dir;
    const std::string four = dir.write("four", "1234");
    // Starts as true so that the check after a successful read proves that readFile clears it.
    bool tooLarge = true;
    EXPECT_EQ(pf::readFile(four, 4, &tooLarge), std::vector<std::uint8_t>({'1', '2', '3', '4'}));
    EXPECT_FALSE(tooLarge);
    // The limit is inclusive: four bytes pass with a limit of 4 and fail with 3.
    EXPECT_FALSE(pf::readFile(four, 3, &tooLarge));
    EXPECT_TRUE(tooLarge);
    // A file that never ends costs the limit, not the machine.
    EXPECT_FALSE(pf::readFile("/dev/zero", 1 << 20, &tooLarge));
    EXPECT_TRUE(tooLarge);
    // A missing file fails as well, but the flag is false, which lets a caller tell it from a file
    // that is too large.
    EXPECT_FALSE(pf::readFile(dir / "none", 4, &tooLarge));
    EXPECT_FALSE(tooLarge);
}

TEST(FileSystem, MissingFileLogsOneLineNamingIt) {
    pf::FileSystem files;
    pf::LogCapture capture;
    EXPECT_FALSE(files.readBytes("Tap_Sound.mp3"));
    ASSERT_EQ(capture.count("file"), 1u) << capture.text();
    EXPECT_NE(capture.lines()[0].find("'Tap_Sound.mp3'"), std::string::npos);

    capture.clear();
    // The try variant fails in the same way but leaves the log empty, for files that may well be
    // absent.
    EXPECT_FALSE(files.tryReadBytes("Tap_Sound.mp3"));
    EXPECT_TRUE(capture.lines().empty());
}

TEST(FileSystem, EmptyFileReadsAsNoBytes) {
    TempDir dir;
    dir.write("empty.plist", "");
    pf::FileSystem files;
    files.addSearchPath(dir.path());
    const auto bytes = files.readBytes("empty.plist");
    // An empty file gives a value holding no bytes, which is different from the empty optional of
    // a failed read.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
}

// Restores one environment variable when the test ends.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string first, because the pointer from getenv may stop
        // being valid once the variable is changed.
        if (const char* old = getenv(name)) old_ = old;
        // A null value means that the variable is removed for the duration of the scope.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    // Stays empty when the variable was not set at all, so the destructor unsets it instead of
    // leaving an empty value behind.
    std::optional<std::string> old_;
};

TEST(FileSystem, WritableDirectoryFollowsXdgThenHomeAndIsCreated) {
    TempDir dir;
    pf::FileSystem files;
    {
        // setenv copies the text, so the temporary string behind c_str() only has to last through
        // the constructor.
        ScopedEnv data("XDG_DATA_HOME", (dir / "data").c_str());
        EXPECT_EQ(files.writableDirectory(), dir / "data/makeover");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "data/makeover"));
    }
    {
        std::filesystem::create_directories(dir / "home");
        // A relative value is passed over, and the choice falls to HOME.
        ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
        ScopedEnv home("HOME", (dir / "home").c_str());
        EXPECT_EQ(files.writableDirectory(), dir / "home/.local/share/makeover");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "home/.local/share/makeover"));
    }
    // A folder set by hand replaces the one from the environment, and its trailing slash is
    // dropped.
    files.setWritableDirectory(dir / "chosen/");
    EXPECT_EQ(files.writableDirectory(), dir / "chosen");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen"));
}

// Without a home of its own the game writes nowhere: not at the root, not under the
// working folder, not in a shared temporary folder. The log says why.
TEST(FileSystem, NoUsableHomeMeansNoWritableFolder) {
    TempDir dir;
    const auto before = std::filesystem::current_path();
    // Working inside the empty temporary folder makes a stray write to a relative path show up in
    // the last check.
    std::filesystem::current_path(dir.path());
    // Unset for the whole test, so that each case is decided by HOME alone.
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    struct Case {
        const char* home;
        const char* says;
    };
    // Kept in a named string because the case below stores only the pointer from c_str().
    const std::string missing = dir / "gone";
    for (const Case& c : {Case{nullptr, "HOME is not set"}, Case{"", "HOME is not set"},
                          Case{"relative", "HOME 'relative' is not an absolute path"},
                          Case{missing.c_str(), "is not a folder"},
                          Case{"/", "HOME is the root of the file system"}}) {
        SCOPED_TRACE(c.says);
        ScopedEnv home("HOME", c.home);
        pf::LogCapture capture;
        pf::FileSystem files;
        EXPECT_EQ(files.writableDirectory(), "");
        ASSERT_EQ(capture.count("file"), 1u) << capture.text();
        EXPECT_NE(capture.text().find(c.says), std::string::npos) << capture.text();
        std::string why;
        // usableHome reports the same reason through its argument that the log line gives.
        EXPECT_EQ(pf::usableHome(&why), "");
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "something was written";
}

}  // namespace
