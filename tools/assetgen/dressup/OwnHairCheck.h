#pragma once

// A guard for the hair layer: the styles 2 to 9 must hide every girl's own hair.
namespace dressup {

// Reports on stderr, per girl and style, the pixels where her own hair (what her body image
// gains by it) is solid and the style leaves see-through.
void reportOwnHairShowing();

}  // namespace dressup
