// Image sizes are touch rectangles: fingers must fit them and neighbours must not share them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "assets/Placement.h"
#include "scenes/dressup/DressUpPlacement.h"
#include "scenes/makeup/MakeUpPlacement.h"
#include "screens/ShellPlacement.h"

namespace assets_test {
namespace {

// Least width and height of a touch rectangle in design units; exactly 90 passes.
constexpr double kFinger = 90;

// Everything a child touches, with the display scale its screen gives it.
struct TouchTarget {
    const char* file;
    // The scale counts towards the finger size: at sy = 0.8 an image needs at least 113 pixels of
    // height (90 / 0.8 = 112.5), at 1.2 only 75.
    double sx = 1, sy = 1;
};

const TouchTarget kTouchTargets[] = {
    // the toolbar (the shell's buttons are read from its placements below)
    {"setting.png"},
    {"home.png"},
    {"music_on.png"},
    {"music_off.png"},
    {"Refresh.png"},
    {"camera.png"},
    {"back.png"},
    {"next.png"},
    // spa page buttons and tools
    {"next_btn.png"},
    {"prev_btn.png"},
    {"soap.png"},
    {"spasection_shower.png"},
    {"spasection_towel.png"},
    {"spasection_lotion_aaply.png"},
    {"spasection_lotion-2_applier.png"},
    {"spasection_lotion-3_applier.png"},
    {"spasection_twizzer_open.png"},
    {"pimple_remover_on_desk.png", 1.2, 1.2},
    {"spa_cuke.png"},
    {"steamer.png"},
    // makeup tray arrows (the thumbnails come from the list; the panel's icons and tools are
    // checked phase by phase in MakeupPanelTest)
    {"dressup_up.png"},
    {"dressup_down.png"},
    // dress-up panel
    {"up.png"},
    {"down.png"},
    {"dressup_hairstyles_btn.png"},
    {"dressup_dress_btn.png"},
    {"gloves_btn.png"},
    {"bag_btn.png"},
    {"dressup_Braclate_btn.png"},
    {"dressup_top_btn.png"},
    {"dressup_bottom_btn.png"},
    {"coat_btn.png"},
    {"dressup_necklace_btn.png"},
    {"dressup_shoes_btn.png"},
};

// Keeps the order of filesOfKind, which the tray page test relies on to find its categories.
std::vector<std::string> makeupThumbnails() {
    std::vector<std::string> thumbs;
    for (const std::string& f : filesOfKind("image")) {
        // rfind with position 0 can match only at the very start, so this is a prefix test.
        if (f.rfind("makeup_", 0) == 0 && f.find("_thumb_") != std::string::npos)
            thumbs.push_back(f);
    }
    return thumbs;
}

// The position is left at 0, 0 because only the size is checked. A missing file is recorded as a
// failure and the caller goes on to the next one.
void expectFingerSized(const std::string& file, double sx, double sy) {
    Box box;
    if (!boxOf({file, 0, 0, sx, sy}, box)) {
        ADD_FAILURE() << "missing " << file;
        return;
    }
    EXPECT_GE(box.width(), kFinger) << file;
    EXPECT_GE(box.height(), kFinger) << file;
}

// The shell's node of `p` at its final place, squeezed to `sy` of its height; a numbered
// family by its frame `frame`.
Placed shellNode(const game::Placement& p, double sy = 1, int frame = 1) {
    char file[64];
    std::snprintf(file, sizeof file, p.image, frame);
    return {file, p.at.x, p.at.y, 1, sy};
}

// What a child touches on the shell's screens, squeezed as the menu squeezes its small
// buttons; both frames of the play button.
std::vector<Placed> shellButtons() {
    namespace shell = game::shell;
    std::vector<Placed> buttons;
    for (int frame = 1; frame <= shell::kPlayButtonFrames; ++frame) {
        buttons.push_back(shellNode(shell::kPlayButton, 1, frame));
    }
    buttons.push_back(shellNode(shell::kMoreGamesButton, shell::kSmallButtonSqueeze));
    buttons.push_back(shellNode(shell::kRateButton, shell::kSmallButtonSqueeze));
    for (const game::Placement& p : shell::kNameButtons) buttons.push_back(shellNode(p));
    for (const game::Placement& p : shell::kSectionTiles) buttons.push_back(shellNode(p));
    return buttons;
}

TEST(ImageSizes, EveryTouchTargetTakesAFinger) {
    for (const TouchTarget& t : kTouchTargets) expectFingerSized(t.file, t.sx, t.sy);
    for (const Placed& button : shellButtons()) expectFingerSized(button.file, 1, button.sy);
    const std::vector<std::string> thumbs = makeupThumbnails();
    EXPECT_EQ(thumbs.size(), 90u);
    for (const std::string& t : thumbs) expectFingerSized(t, 1, 1);
}

// Compares whole image rectangles, transparent margins included. Rectangles that merely touch fail
// too, because meet counts edges.
void expectApart(const Placed& a, const Placed& b) {
    Box boxA, boxB;
    if (!boxOf(a, boxA) || !boxOf(b, boxB)) {
        ADD_FAILURE() << "missing " << a.file << " or " << b.file;
        return;
    }
    EXPECT_FALSE(meet(boxA, boxB)) << a.file << " at (" << a.x << ", " << a.y << ") and " << b.file
                                   << " at (" << b.x << ", " << b.y << ") overlap";
}

// Neighbours on the shell screens and in the play scenes' columns, at their final places.
TEST(ImageSizes, ShellNeighboursDoNotShareTouchRectangles) {
    namespace shell = game::shell;
    const auto& [dollyButton, pinkyButton, sweetyButton] = shell::kNameButtons;
    const auto& [spaTile, makeupTile, dressupTile] = shell::kSectionTiles;
    const Placed swollenPlay = shellNode(shell::kPlayButton, 1, shell::kPlayButtonFrames);
    const double squeeze = shell::kSmallButtonSqueeze;
    const std::vector<std::pair<Placed, Placed>> pairs = {
        {shellNode(dollyButton), shellNode(pinkyButton)},
        {shellNode(pinkyButton), shellNode(sweetyButton)},
        {shellNode(shell::kBackButton), shellNode(shell::kCharactersTitle)},
        {shellNode(spaTile), shellNode(makeupTile)},
        {shellNode(spaTile), shellNode(dressupTile)},
        {shellNode(makeupTile), shellNode(dressupTile)},
        {shellNode(shell::kBackButton), shellNode(spaTile)},
        {swollenPlay, shellNode(shell::kMoreGamesButton, squeeze)},
        {swollenPlay, shellNode(shell::kRateButton, squeeze)},
    };
    for (const auto& [a, b] : pairs) expectApart(a, b);
}

// A column of buttons, top to bottom, at x; neighbours must stay apart.
void expectColumnApart(const std::vector<std::pair<const char*, double>>& column, double x) {
    // Each button is compared with the one before it only, so the list must follow the order on
    // screen. An empty or single-entry column passes without a check.
    for (size_t i = 1; i < column.size(); ++i) {
        expectApart({column[i - 1].first, x, column[i - 1].second},
                    {column[i].first, x, column[i].second});
    }
}

TEST(ImageSizes, ToolbarColumnsOfSpaAndMakeupKeepTheirButtonsApart) {
    // The centres lie 124 and then 120 units apart, so two buttons of equal height must be less
    // than 120 tall where the gap is 120.
    expectColumnApart({{"setting.png", 831},
                       {"home.png", 707},
                       {"music_on.png", 587},
                       {"Refresh.png", 467},
                       {"back.png", 347},
                       {"next.png", 227}},
                      74);
    // A shorter column, without the settings and back buttons and with the music button in its off
    // state, again at steps of 120.
    expectColumnApart(
        {{"home.png", 692}, {"music_off.png", 572}, {"Refresh.png", 452}, {"next.png", 332}}, 74);
}

// The dress-up column is packed 85 to 95 units apart, less than a finger: the buttons may
// share a strip of their boxes but what is drawn of them must not touch.
TEST(ImageSizes, DressUpToolbarButtonsDoNotTouchOnScreen) {
    // The steps are 94, 90, 95 and 85 units.
    const std::vector<Placed> column = {{"setting.png", 75, 831},
                                        {"home.png", 74, 737},
                                        {"music_on.png", 74, 647},
                                        {"Refresh.png", 74, 552},
                                        {"camera.png", 74, 467}};
    for (size_t i = 1; i < column.size(); ++i) {
        const Placed& a = column[i - 1];
        const Placed& b = column[i];
        const Picture* pa = pictureOf(a.file);
        const Picture* pb = pictureOf(b.file);
        // Fatal, because both pictures are dereferenced below.
        ASSERT_TRUE(pa && pb) << a.file << " / " << b.file;
        int shared = 0;
        // Scans from the lower centre up to the upper one, for the first pair y = 737 to 831. The
        // column must therefore run from top to bottom: with b above a the loop would not run and
        // the test would pass unchecked.
        for (double y = b.y; y <= a.y; y += 1) {
            for (double x = 0; x < 160; x += 1) {
                // Adding 0.5 samples the middle of each unit square. A point counts only when both
                // images are more than half opaque there, so faint edges may overlap.
                if (alphaAt(a, *pa, x + 0.5, y + 0.5) > 128 &&
                    alphaAt(b, *pb, x + 0.5, y + 0.5) > 128)
                    ++shared;
            }
        }
        EXPECT_EQ(shared, 0) << a.file << " and " << b.file << " are drawn over each other";
    }
}

// Folded, the column lies 4 units below the settings button (and 1 to the left in the spa
// and dress-up scenes): every pixel of it must be under the settings button's opaque disc.
TEST(ImageSizes, SettingsButtonHidesTheFoldedColumn) {
    // A settings button and the centre that the folded buttons share beneath it.
    struct Folded {
        Placed settings;
        double columnX, columnY;
    };
    const Folded scenes[] = {{{"setting.png", 75, 816}, 74, 812},
                             {{"setting.png", 74, 831}, 74, 827},
                             {{"setting.png", 75, 831}, 74, 827}};
    const Picture* settings = pictureOf("setting.png");
    ASSERT_TRUE(settings);
    for (const Folded& f : scenes) {
        // All seven buttons are tried in all three scenes, 21 combinations, whichever of them a
        // scene's own column holds.
        for (const char* file : {"home.png", "music_on.png", "music_off.png", "Refresh.png",
                                 "camera.png", "back.png", "next.png"}) {
            const Picture* p = pictureOf(file);
            ASSERT_TRUE(p) << file;
            const Placed column{file, f.columnX, f.columnY};
            int peeking = 0;
            for (int py = 0; py < p->height; ++py) {
                for (int px = 0; px < p->width; ++px) {
                    // Any pixel that is not fully transparent has to be hidden, even a faint one.
                    if (p->alphaAt(px, py) == 0) continue;
                    // Takes the pixel's middle to design space, the reverse of pixelAt at scale 1:
                    // in an image 100 wide centred at 74, column 0 lies at 74 - 50 + 0.5 = 24.5.
                    const double x = f.columnX - p->width / 2.0 + px + 0.5;
                    // Rows run down while design y runs up, so the row is subtracted: with height
                    // 100 and centre 812, row 0 lies at 861.5.
                    const double y = f.columnY + p->height / 2.0 - py - 0.5;
                    // Alpha from 250 up counts as opaque. Outside the settings image alphaAt gives
                    // 0, so a button that reaches past its rectangle counts as peeking too.
                    if (alphaAt(f.settings, *settings, x, y) < 250) ++peeking;
                }
            }
            EXPECT_EQ(peeking, 0) << file << " peeks out under the settings button at y "
                                  << f.columnY;
        }
    }
}

// Thumbnails of one tray page sit in slots 175 and 185 units apart on the side desk.
TEST(ImageSizes, MakeupTrayPagesHoldTheirThumbnailsApart) {
    namespace place = game::makeup;
    std::vector<std::string> prefixes;
    for (const std::string& t : makeupThumbnails()) {
        const std::string prefix = t.substr(0, t.find("_thumb_"));
        if (prefixes.empty() || prefixes.back() != prefix) prefixes.push_back(prefix);
    }
    EXPECT_EQ(prefixes.size(), 10u);
    for (const std::string& prefix : prefixes) {
        for (int page = 0; page < 3; ++page) {
            for (int slot = 1; slot < 3; ++slot) {
                const int k = page * 3 + slot;  // thumbnail numbers k and k + 1
                expectApart({prefix + "_thumb_0" + std::to_string(k) + ".png", place::kSlotX,
                             place::kSlotY[slot - 1]},
                            {prefix + "_thumb_0" + std::to_string(k + 1) + ".png", place::kSlotX,
                             place::kSlotY[slot]});
            }
        }
    }
}

// The dress-up side panel's two pages of five category buttons, about 122 units apart.
TEST(ImageSizes, DressUpPanelPagesHoldTheirButtonsApart) {
    std::vector<std::pair<const char*, double>> page1, page2;
    for (int i = 0; i < wardrobe::kSlotsPerPage; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        page1.emplace_back(wardrobe::kPage1Buttons[k], wardrobe::kSlotY[k]);
        page2.emplace_back(wardrobe::kPage2Buttons[k], wardrobe::kSlotY[k]);
    }
    expectColumnApart(page1, wardrobe::kSlotX);
    expectColumnApart(page2, wardrobe::kSlotX);
}

// The wardrobe's panel and arrows are drawn at the size its placement table gives them,
// which is also where a finger finds them.
TEST(ImageSizes, DressUpPanelAndArrowsHaveThePlacementsSizes) {
    for (const game::Placement* p :
         {&wardrobe::kSidePanel, &wardrobe::kUpArrow, &wardrobe::kDownArrow}) {
        const Picture* picture = pictureOf(p->image);
        ASSERT_NE(picture, nullptr) << p->image;
        EXPECT_EQ(picture->width, p->size.width) << p->image;
        EXPECT_EQ(picture->height, p->size.height) << p->image;
    }
}

// The splash fill slides 400 units inside the clip shape: hidden at the start, covering
// the whole shape at the end.
TEST(ImageSizes, SplashBarFillStartsHiddenAndEndsFillingTheClipShape) {
    namespace shell = game::shell;
    const Placed clip = shellNode(shell::kBarClip);
    const Placed end = shellNode(shell::kBarFill);
    Placed start = end;
    start.x -= shell::kBarFillTravel;
    const Picture* clipPicture = pictureOf(clip.file);
    const Picture* fill = pictureOf(end.file);
    ASSERT_TRUE(clipPicture && fill);
    double left = 1e9, right = -1e9;
    int shownAtStart = 0, uncoveredAtEnd = 0;
    for (int py = 0; py < clipPicture->height; ++py) {
        for (int px = 0; px < clipPicture->width; ++px) {
            if (clipPicture->alphaAt(px, py) == 0) continue;
            const double x = clip.x - clipPicture->width / 2.0 + px + 0.5;
            const double y = clip.y + clipPicture->height / 2.0 - py - 0.5;
            left = std::min(left, x);
            right = std::max(right, x);
            if (alphaAt(start, *fill, x, y) > 0) ++shownAtStart;
            if (alphaAt(end, *fill, x, y) == 0) ++uncoveredAtEnd;
        }
    }
    EXPECT_NEAR(right - left, shell::kBarFillTravel, 12);
    EXPECT_EQ(shownAtStart, 0);
    EXPECT_EQ(uncoveredAtEnd, 0);
}

TEST(ImageSizes, ImagesThatReplaceEachOtherHaveOneSize) {
    const std::string play[] = {shellNode(game::shell::kPlayButton, 1, 1).file,
                                shellNode(game::shell::kPlayButton, 1, 2).file};
    const std::pair<const char*, const char*> pairs[] = {
        {play[0].c_str(), play[1].c_str()},
        {"music_on.png", "music_off.png"},
    };
    for (const auto& [a, b] : pairs) {
        const Picture* pa = pictureOf(a);
        const Picture* pb = pictureOf(b);
        ASSERT_TRUE(pa && pb) << a << " / " << b;
        EXPECT_EQ(pa->width, pb->width) << a << " / " << b;
        EXPECT_EQ(pa->height, pb->height) << a << " / " << b;
    }
}

}  // namespace
}  // namespace assets_test
