// The makeup scene's bottom panel, phase by phase: every icon and tool takes a finger, and
// pieces that open different categories (or turn the phase) never share a touch rectangle.
// An icon and the tool of its own category rest 70 to 90 units apart, so the pair may share
// a strip: a touch there opens the same category either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Placement.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace assets_test {
namespace {

namespace place = game::makeup;

constexpr double kFinger = 90;
constexpr double kHopDrop = 10;  // how far below its rest a hopping icon may stay

// A piece where it rests while its phase is on, and what a touch on it does.
struct Piece {
    Placed at;
    const char* opens;
};

// The phase buttons and the tray's down arrow sit by the panel in every phase.
std::vector<Piece> withPhaseButtons(std::vector<Piece> pieces) {
    const auto at = [](const game::Placement& p, game::DesignPoint point) {
        return Placed{p.image, point.x, point.y};
    };
    pieces.push_back({at(place::kPrevButton, place::kPrevButton.at), "previous phase"});
    pieces.push_back({at(place::kNextButton, place::kNextButton.at), "next phase"});
    pieces.push_back({at(place::kDownArrow.start, place::kDownArrow.in), "next tray page"});
    return pieces;
}

// A piece at rest, or `drop` below it.
Piece resting(const place::PanelPiece& p, const char* opens, double drop = 0) {
    return {{p.start.image, p.rest.x, p.rest.y - drop}, opens};
}

// Icons that hop when their category opens are listed at both places they may stay at.
const std::vector<Piece> kPhases[] = {
    withPhaseButtons({
        resting(place::kHairIcon, "hair"),
        resting(place::kHairIcon, "hair", kHopDrop),
        resting(place::kLensIcon, "lenses"),
        resting(place::kLensIcon, "lenses", kHopDrop),
    }),
    withPhaseButtons({
        resting(place::kEyelinerIcon, "eyeliner"),
        resting(place::kEyelinerIcon, "eyeliner", kHopDrop),
        resting(place::kEyelinerTool, "eyeliner"),
        resting(place::kEyeshadowIcon, "eye shadow"),
        resting(place::kEyeshadowBrush, "eye shadow"),
    }),
    withPhaseButtons({
        resting(place::kEyelashIcon, "eyelashes"),
        resting(place::kEyelashBrush, "eyelashes"),
        resting(place::kEyebrowIcon, "eyebrows"),
        resting(place::kEyebrowBrush, "eyebrows"),
    }),
    withPhaseButtons({
        resting(place::kBlushIcon, "blusher"),
        resting(place::kBlushBrush, "blusher"),
        resting(place::kLipsIcon, "lipstick"),
    }),
    withPhaseButtons({
        resting(place::kEarringIcon, "earrings"),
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
