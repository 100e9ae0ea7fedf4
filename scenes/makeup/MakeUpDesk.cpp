#include "scenes/makeup/MakeUpDesk.h"

#include <cstdint>

#include "platform/core/Actions.h"
#include "platform/core/Sprite.h"
#include "scenes/makeup/MakeUpPlacement.h"

namespace {

namespace place = game::makeup;

constexpr double kSlideSeconds = 0.2;
// Built with the up arrow dimmed; sliding in dims it again and shows the down arrow fully.
constexpr std::uint8_t kUpArrowIn = 100;
constexpr std::uint8_t kDownArrowIn = 255;

}  // namespace

void MakeUpDesk::addRows(game::NodeTable& rows) {
    rows.push_back(game::rowAt(sideDesk_, place::kSideDesk.start));
    rows.push_back(game::rowAt(upArrow_, place::kUpArrow.start).withOpacity(kUpArrowIn));
    rows.push_back(game::rowAt(downArrow_, place::kDownArrow.start));
}

void MakeUpDesk::slideIn(float sx, float sy) {
    slide(true, sx, sy);
    upArrow_->setOpacity(kUpArrowIn);
    downArrow_->setOpacity(kDownArrowIn);
}

void MakeUpDesk::slideOut(float sx, float sy) {
    slide(false, sx, sy);
}

void MakeUpDesk::slide(bool in, float sx, float sy) {
    const struct {
        pf::Sprite* node;
        const place::DeskPiece& piece;
    } pieces[] = {
        {sideDesk_, place::kSideDesk},
        {upArrow_, place::kUpArrow},
        {downArrow_, place::kDownArrow},
    };
    for (const auto& [node, piece] : pieces) {
        const game::DesignPoint to = in ? piece.in : piece.out;
        node->runAction(pf::moveTo(kSlideSeconds, game::placeAt(sx, sy, to.x, to.y)));
    }
}
