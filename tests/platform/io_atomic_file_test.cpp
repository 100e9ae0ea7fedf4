/*
 * Exercises the steps of saving a file under a temporary name: writing the hidden temporary,
 * moving it to a free name, and clearing away temporaries that were never moved. Each test works
 * in its own temporary folder and judges the result by what is on disk afterwards as well as by
 * the returned value. The pattern shared by all of them is a leading dot, the wanted name, another
 * dot and six characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io_temp_dir.h"
#include "platform/io/AtomicFile.h"

namespace {

using iotest::TempDir;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a comparison with real content fails.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(AtomicFile, ATemporaryFileIsHiddenWholeAndReadable) {
    TempDir dir;
    std::string error;
    const std::string temporary =
        pf::writeTemporaryFile(dir.path(), "Makeover-copy", bytes("photo"), &error);
    ASSERT_FALSE(temporary.empty()) << error;
    const std::string name = std::filesystem::path(temporary).filename().string();
    EXPECT_TRUE(name.starts_with(".Makeover-copy.")) << name;
    // The random part is six characters long, the length the clean-up test below relies on.
    EXPECT_EQ(name.size(), std::string(".Makeover-copy.").size() + 6);
    EXPECT_EQ(contents(temporary), "photo");
    const auto perms = std::filesystem::status(temporary).permissions();
    EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);

    // A folder that does not exist gives an empty path plus an error naming the step that failed.
    EXPECT_TRUE(pf::writeTemporaryFile(dir / "none", "x", bytes("x"), &error).empty());
    EXPECT_NE(error.find("create temporary file"), std::string::npos) << error;
}

TEST(AtomicFile, MovingNeverReplacesAFileThatIsThere) {
    TempDir dir;
    const std::string from = dir.write(".a.png.XXXXXX", "new");
    const std::string taken = dir.write("taken.png", "the user's");
    std::string error;
    EXPECT_EQ(pf::moveWithoutReplacing(from, taken, &error), pf::MoveResult::NameTaken);
    EXPECT_EQ(contents(taken), "the user's");
    // A refused move leaves the source in place too, so the caller can try again under another
    // name.
    EXPECT_EQ(contents(from), "new");
    EXPECT_EQ(pf::moveWithoutReplacing(from, dir / "free.png", &error), pf::MoveResult::Moved);
    EXPECT_EQ(contents(dir / "free.png"), "new");
    EXPECT_FALSE(std::filesystem::exists(from));
    // A missing source is reported as Failed, not as NameTaken, and this is the result that must
    // come with an error text.
    EXPECT_EQ(pf::moveWithoutReplacing(dir / "gone", dir / "other.png", &error),
              pf::MoveResult::Failed);
    EXPECT_FALSE(error.empty());
}

// Only what a killed write leaves for the names asked about goes; everything else stays.
TEST(AtomicFile, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    TempDir dir;
    const std::vector<std::string> leftovers = {".Image_Save.png.a1B2c3", ".Image_Save.png.ZZZZZZ",
                                                ".Makeover-1.png.000000"};
    // Each name misses the pattern in one way, such as no suffix, a suffix of three characters, a
    // hyphen in the suffix, no leading dot, or a name that does not end in ".png".
    const std::vector<std::string> kept = {"Image_Save.png",        ".Image_Save.png",
                                           ".Image_Save.png.abc",   ".Image_Save.png.ab-c12",
                                           ".notes.txt.abcdef",     "Image_Save.png.abcdef",
                                           ".Makeover-copy.abcdef", ".png.abcdef.Image_Save"};
    for (const auto& name : leftovers) dir.write(name, "part");
    for (const auto& name : kept) dir.write(name, "keep");
    std::filesystem::create_directories(dir / ".folder.png.abcdef");  // a folder is not a file

    EXPECT_EQ(pf::removeLeftoverTemporaries(dir.path(), ".png"), 3);
    std::vector<std::string> left = dir.entries();
    std::vector<std::string> expected = kept;
    expected.push_back(".folder.png.abcdef");
    // Folder listings come in no fixed order, so both sides are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);

    // The second argument is matched against the end of the name before the suffix, so this call
    // takes .Makeover-copy.abcdef, which the ".png" call had to leave.
    EXPECT_EQ(pf::removeLeftoverTemporaries(dir.path(), "Makeover-copy"), 1);
    EXPECT_EQ(pf::removeLeftoverTemporaries(dir / "none", ".png"), 0);
}

}  // namespace
