#pragma once

namespace pf {

class DrawList;
struct DrawCommand;

// True when every quad of the Triangles command `c` lays its texture's texels one to one onto
// whole target pixels: axis-aligned, unscaled (mirroring allows), texel edges on pixel
// edges. Linear filtering then samples texel centres only and gives exactly what nearest
// filtering gives, at a fraction of the cost on a software rasterizer. Commands that are
// not runs of the draw list's quads are never exact.
bool mapsTexelsOntoPixels(const DrawList& list, const DrawCommand& c, int textureWidth,
                          int textureHeight, float pixelsPerUnitX, float pixelsPerUnitY);

}  // namespace pf
