// The makeup scene's bottom panel, phase by phase: every icon and tool takes a finger, and
// pieces that open different categories (or turn the phase) never share a touch rectangle.
// An icon and the tool of its own category rest 70 to 90 units apart, so the pair may share
// a strip: a touch there opens the same category either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Placement.h"

namespace assets_test {
namespace {

constexpr double kFinger = 90;

// A piece where it rests while its phase is on, and what a touch on it does.
struct Piece {
    Placed at;
    const char* opens;
};

// The phase buttons and the tray's down arrow sit by the panel in every phase.
std::vector<Piece> withPhaseButtons(std::vector<Piece> pieces) {
    pieces.push_back({{"prev_btn.png", 55, 90}, "previous phase"});
    pieces.push_back({{"next_btn.png", 714, 90}, "next phase"});
    pieces.push_back({{"dressup_down.png", 709.465027, 212.491959}, "next tray page"});
    return pieces;
}

// Icons that hop when their category opens are listed at both places they may stay at.
const std::vector<Piece> kPhases[] = {
    withPhaseButtons({
        {{"makeup_hair-icon.png", 235, 90}, "hair"},
        {{"makeup_hair-icon.png", 235, 80}, "hair"},
        {{"makeup_eye-icon.png", 525, 130}, "lenses"},
        {{"makeup_eye-icon.png", 525, 120}, "lenses"},
    }),
    withPhaseButtons({
        {{"makeup_eye-liner1.png", 200, 120}, "eyeliner"},
        {{"makeup_eye-liner1.png", 200, 110}, "eyeliner"},
        {{"makeup_eye-liner.png", 270, 120}, "eyeliner"},
        {{"makeup_eyeshadow-icon.png", 500, 100}, "eye shadow"},
        {{"makeup_eyeshadow-brush_icon.png", 590, 120}, "eye shadow"},
    }),
    withPhaseButtons({
        {{"makeup_eyelash-icon.png", 215, 120}, "eyelashes"},
        {{"makeup_eyelash-brush_icon.png", 295, 115}, "eyelashes"},
        {{"makeup_eyeBrow-icon.png", 490, 115}, "eyebrows"},
        {{"makeup_eyeBrow-brush_01.png", 560, 115}, "eyebrows"},
    }),
    withPhaseButtons({
        {{"makeup_blusher-icon..png", 227, 90}, "blusher"},
        {{"makeup_blusher-brush_icone.png", 310, 100}, "blusher"},
        {{"makeup_lips-icon.png", 545, 125}, "lipstick"},
    }),
    withPhaseButtons({
        {{"makeup_earring-icon.png", 384, 120}, "earrings"},
    }),
};

TEST(MakeupPanel, EveryIconAndToolTakesAFinger) {
    for (const std::vector<Piece>& phase : kPhases) {
        for (const Piece& p : phase) {
            Box box;
            ASSERT_TRUE(boxOf(p.at, box)) << "missing " << p.at.file;
            EXPECT_GE(box.width(), kFinger) << p.at.file;
            EXPECT_GE(box.height(), kFinger) << p.at.file;
        }
    }
}

TEST(MakeupPanel, PiecesOfDifferentCategoriesKeepApart) {
    for (size_t phase = 0; phase < std::size(kPhases); ++phase) {
        const std::vector<Piece>& pieces = kPhases[phase];
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                if (std::string(a.opens) == b.opens) continue;
                Box boxA, boxB;
                ASSERT_TRUE(boxOf(a.at, boxA) && boxOf(b.at, boxB))
                    << "missing " << a.at.file << " or " << b.at.file;
                EXPECT_FALSE(meet(boxA, boxB))
                    << "phase " << phase << ": " << a.at.file << " (" << a.opens << ") at "
                    << a.at.x << ", " << a.at.y << " and " << b.at.file << " (" << b.opens
                    << ") at " << b.at.x << ", " << b.at.y << " share a touch rectangle";
            }
        }
    }
}

}  // namespace
}  // namespace assets_test
