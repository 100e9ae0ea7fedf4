// The real program, headless, through a whole play to the photo: the file it writes, what
// that photo shows and leaves out, and a photo that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Pictures.h"
#include "PngFile.h"
#include "Sessions.h"
#include "scenes/dressup/DressUpPlacement.h"

namespace {

namespace fs = std::filesystem;
using desktop_test::Placed;
using desktop_test::readPng;
using desktop_test::readResource;

// photo.txt presses the dress button three times: dress 01 is built, the presses show 02,
// 03 and then 04, which the photo must show.
constexpr const char* kDressShown = "dressup_dress_04.png";
// The dress node's place, the centre of its image.
constexpr float kDressX = static_cast<float>(wardrobe::kDress.at.x);
constexpr float kDressY = static_cast<float>(wardrobe::kDress.at.y);

// The controls the photo leaves out, where they stand when the camera is pressed: the
// toolbar column open under its settings button, the panel on page 1.
struct Control {
    const char* art;
    float x, y;
};
const Control kControls[] = {
    {"setting.png", 75, 831},
    {"home.png", 74, 737},
    {"music_on.png", 74, 647},
    {"Refresh.png", 74, 552},
    {"camera.png", 74, 467},
    {wardrobe::kSidePanel.image, static_cast<float>(wardrobe::kSidePanel.at.x),
     static_cast<float>(wardrobe::kSidePanel.at.y)},
    {wardrobe::kDownArrow.image, static_cast<float>(wardrobe::kDownArrow.at.x),
     static_cast<float>(wardrobe::kDownArrow.at.y)},
    {wardrobe::kUpArrow.image, static_cast<float>(wardrobe::kUpArrow.at.x),
     static_cast<float>(wardrobe::kUpArrow.at.y)},
    {wardrobe::kPage1Buttons[0], wardrobe::kSlotX, wardrobe::kSlotY[0]},
    {wardrobe::kPage1Buttons[1], wardrobe::kSlotX, wardrobe::kSlotY[1]},
    {wardrobe::kPage1Buttons[2], wardrobe::kSlotX, wardrobe::kSlotY[2]},
    {wardrobe::kPage1Buttons[3], wardrobe::kSlotX, wardrobe::kSlotY[3]},
    {wardrobe::kPage1Buttons[4], wardrobe::kSlotX, wardrobe::kSlotY[4]},
};

struct ItemColour {
    float x, y;
    pf::Color4B colour;
};

// The dress-up art's own list: "file x y rrggbb", a design point the clothing image covers
// and its main colour there.
std::optional<ItemColour> listedColour(const std::string& file) {
    std::ifstream in(MAKEOVER_SOURCE_DIR "/tools/assetgen/dressup/items.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        ItemColour item{};
        std::string hex;
        if (!(fields >> name >> item.x >> item.y >> hex) || name != file || hex.size() != 6) {
            continue;
        }
        const unsigned long rgb = std::stoul(hex, nullptr, 16);
        item.colour = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                       static_cast<std::uint8_t>(rgb), 255};
        return item;
    }
    return std::nullopt;
}

// Without the list: the image's own colour at its centre, which sits on the node's place.
std::optional<ItemColour> sampledColour(const std::string& file, float x, float y) {
    const auto image = readResource(file);
    if (!image) return std::nullopt;
    return ItemColour{x, y, image->pixel(image->width / 2, image->height / 2)};
}

// Paths relative to `dir` of everything under it (none when there is no such folder).
std::vector<std::string> filesUnder(const std::string& dir) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        found.push_back(fs::relative(it->path(), dir).string());
    }
    return found;
}

void expectRgbPictureOfTheWindow(const std::string& path) {
    const auto header = desktop_test::readPngHeader(path);
    ASSERT_TRUE(header) << path << " is not a PNG file";
    EXPECT_EQ(header->width, 768);
    EXPECT_EQ(header->height, 1024);
    EXPECT_EQ(header->bitDepth, 8);
    EXPECT_EQ(header->colourType, 2) << "the photo must have no alpha channel";
}

// Shared once, after the toolbar was opened; the desktop host keeps a copy in the pictures
// folder, which is inside the session's home.
void expectSharedOnceAndKept(const desktop_test::Session& s, const std::string& photo) {
    const std::string share = "[host] ShareDialog Image_Save.png";
    EXPECT_EQ(s.run.count(share), 1u) << s.run.describe();
    EXPECT_GT(s.run.indexOf(share), s.run.indexOf("[game] tag=1")) << s.run.describe();
    const std::vector<std::string> kept = filesUnder(s.file("Pictures"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(desktop_test::readBytes(s.file("Pictures/" + kept[0])) ==
                desktop_test::readBytes(photo));
}

// The dress chosen, in its colour, where the girl stands.
void expectDressShown(const pf::Image& photo) {
    auto dress = listedColour(kDressShown);
    if (!dress) dress = sampledColour(kDressShown, kDressX, kDressY);
    ASSERT_TRUE(dress);
    const pf::Color4B seen = desktop_test::pixelAt(photo, dress->x, dress->y);
    EXPECT_TRUE(desktop_test::near(seen, dress->colour, 6))
        << kDressShown << " at (" << dress->x << ", " << dress->y << "): " << int(seen.r) << ","
        << int(seen.g) << "," << int(seen.b) << " instead of " << int(dress->colour.r) << ","
        << int(dress->colour.g) << "," << int(dress->colour.b);
}

// Where a control's art is opaque the photo shows the backdrop (no clothing reaches those
// places), while the player's view just before showed something else there, so this would
// see a control left in the photo. Everywhere else the photo is what the player saw.
void expectNoControls(const pf::Image& photo, const pf::Image& before, const pf::Image& backdrop) {
    std::vector<pf::Image> art;
    for (const Control& c : kControls) {
        auto image = readResource(c.art);
        ASSERT_TRUE(image) << c.art;
        art.push_back(std::move(*image));
    }
    std::vector<Placed> places;
    for (std::size_t i = 0; i < art.size(); ++i) {
        const Placed at{&art[i], kControls[i].x, kControls[i].y};
        places.push_back(at);
        EXPECT_LT(desktop_test::differingShare(photo, backdrop, at), 0.01) << kControls[i].art;
        EXPECT_GT(desktop_test::differingShare(before, backdrop, at), 0.3) << kControls[i].art;
    }
    EXPECT_LT(desktop_test::differingShareOutside(photo, before, places), 0.002);
}

// The share of the pixels that are not white already in `before` which `after` takes at
// least a third of the way to white: a white veil over the picture whitens all of them.
double whitenedShare(const pf::Image& after, const pf::Image& before) {
    constexpr double kWhiteAlready = 235, kAThird = 1.0 / 3;
    const auto level = [](const pf::Image& image, std::size_t i) {
        return (image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2]) / 3.0;
    };
    int room = 0, whitened = 0;
    for (std::size_t i = 0; i < before.rgba.size() && i < after.rgba.size(); i += 4) {
        const double was = level(before, i);
        if (was >= kWhiteAlready) continue;
        ++room;
        whitened += level(after, i) >= was + kAThird * (255 - was);
    }
    return room == 0 ? 0 : static_cast<double>(whitened) / room;
}

// The photo: an RGB picture of the window's size, shared once it is on disk, showing the
// dress chosen and none of the controls; the screen flashes white after it is taken.
TEST(PhotoSessionTest, SavesTheDressedGirlWithoutControlsAndSharesIt) {
    REQUIRE_OFFSCREEN_GL();
    const auto s = desktop_test::playSession("photo.txt");
    ASSERT_EQ(s->run.exitCode, 0) << s->run.describe();
    const std::string path = s->writable + "/Image_Save.png";
    expectRgbPictureOfTheWindow(path);
    expectSharedOnceAndKept(*s, path);

    const auto photo = readPng(path);
    const auto before = readPng(s->file("before_photo.png"));
    const auto backdrop = readResource("dressup_bg.png");
    ASSERT_TRUE(photo && before && backdrop);
    expectDressShown(*photo);
    expectNoControls(*photo, *before, *backdrop);

    const auto flash = readPng(s->file("flash.png"));
    ASSERT_TRUE(flash);
    // (The photo itself is the picture before it outside the controls: expectNoControls.)
    EXPECT_GT(whitenedShare(*flash, *before), 0.95) << "the flash, a third of its time gone";
}

// Tests run as root, whom permissions do not stop: the writable folder cannot be made
// because its parent is a regular file.
TEST(PhotoSessionTest, AFolderThatCannotBeMadeGetsNoFileAndNoShare) {
    REQUIRE_OFFSCREEN_GL();
    desktop_test::TempDir outside;
    const std::string blocker = outside.write("blocker", "a file, not a folder");
    const std::string writable = blocker + "/writable";
    const auto s = desktop_test::playSession("photo.txt", {{}, writable});
    EXPECT_EQ(s->run.exitCode, 0) << s->run.describe();
    EXPECT_EQ(s->run.signal, 0) << s->run.describe();

    for (const std::string& line : s->run.lines()) {
        EXPECT_NE(line.rfind("[host] ShareDialog", 0), 0u) << s->run.describe();
    }
    EXPECT_TRUE(
        s->run.has("[photo] could not save " + writable +
                   "/Image_Save.png: create temporary file: Not a directory; nothing to share"))
        << s->run.describe();
    EXPECT_EQ(filesUnder(outside.path()), std::vector<std::string>{"blocker"});
    EXPECT_EQ(desktop_test::readBytes(blocker).size(), std::string("a file, not a folder").size());
    EXPECT_FALSE(fs::exists(s->file("Pictures")));
}

// Without a home of its own (HOME unset, nothing from XDG) the game writes nothing: no
// photo, no copy, nothing in the working folder or at the root, and the log says why.
TEST(PhotoSessionTest, WithoutAHomeNothingIsWrittenAndTheLogSaysWhy) {
    REQUIRE_OFFSCREEN_GL();
    desktop_test::TempDir dir;
    fs::copy_file(MAKEOVER_SOURCE_DIR "/tests/scripts/photo.txt", dir.path() + "/photo.txt");
    const bool rootHadPictures = fs::exists("/Pictures");
    const auto run = desktop_test::runProgramAs(
        {desktop_test::programPath(),
         {"--headless", "--script", "photo.txt", "--log", "--resources", MAKEOVER_RESOURCE_DIR},
         dir.path(),
         {"HOME", "XDG_DATA_HOME"}},
        dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.describe();
    EXPECT_TRUE(
        run.has("[file] no writable folder: HOME is not set, and XDG_DATA_HOME names no "
                "absolute folder"))
        << run.describe();
    EXPECT_TRUE(
        run.has("[photo] could not save Image_Save.png: no writable folder; nothing to share"))
        << run.describe();
    EXPECT_EQ(run.count("[host] ShareDialog Image_Save.png"), 0u) << run.describe();
    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        written.push_back(entry.path().filename().string());
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"before_photo.png", "flash.png", "photo.txt",
                                                 "program.err", "program.out"}));
    EXPECT_EQ(fs::exists("/Pictures"), rootHadPictures);
}

}  // namespace
