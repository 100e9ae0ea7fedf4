#pragma once

// The wardrobe's side panel: where its five category buttons of a page stand, top first
// (design units). The scene, its benchmarks and the photo tests all read them from here.
namespace dressup {

inline constexpr float kSlotX = 700;
inline constexpr float kSlotY[] = {710, 587, 464, 342, 220};
inline constexpr int kSlotsPerPage = static_cast<int>(sizeof kSlotY / sizeof kSlotY[0]);

}  // namespace dressup
