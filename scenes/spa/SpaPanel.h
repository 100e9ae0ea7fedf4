#pragma once

#include <cstdint>

#include "scenes/common/Pager.h"

namespace pf {
class Sprite;
}

// The tool panel: its six pages, stepped by the next and previous buttons, and the phase of
// the treatment they stand for.
struct SpaPanel {
    static constexpr int kPageCount = 6;

    pf::Sprite* toolPanel = nullptr;
    pf::Sprite* nextButton = nullptr;
    pf::Sprite* prevButton = nullptr;
    game::Pager pages;       // pageIndex: the page shown minus one, 0 to 5
    std::int32_t phase = 1;  // the page shown, 1 to 6

    int pageIndex() const { return pages.index(); }
};
