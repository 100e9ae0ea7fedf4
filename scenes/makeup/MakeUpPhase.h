#pragma once

#include <array>
#include <cstdint>

#include "scenes/common/Pager.h"

// The makeup table's phase: which of the five tool sets (0 to 4) is on the panel, stepped by
// the phase buttons, and the flags `intTools1` to `intTools4`, 1 while tool set 1 to 4 is on
// the panel and answers touches. Tool set 0 answers always.
class MakeUpPhase {
  public:
    static constexpr int kToolSets = 4;  // with flags: 1 to 4

    int index() const { return pager_.index(); }
    bool atLast() const { return pager_.index() >= pager_.last(); }
    const game::Pager& pager() const { return pager_; }
    game::Pager& pager() { return pager_; }

    // `intToolsN` for tool set N, 1 to 4.
    std::int32_t toolFlag(int set) const { return flags_[static_cast<std::size_t>(set - 1)]; }
    void setToolFlag(int set, std::int32_t value) {
        flags_[static_cast<std::size_t>(set - 1)] = value;
    }
    // Exactly the flag of the tool set of `phase` is 1; phase 0 has none.
    void flagOnly(int phase) {
        for (int set = 1; set <= kToolSets; ++set) setToolFlag(set, set == phase ? 1 : 0);
    }
    bool answers(int toolSet) const { return toolSet == 0 || toolFlag(toolSet) == 1; }

  private:
    game::Pager pager_;
    std::array<std::int32_t, kToolSets> flags_{};
};
