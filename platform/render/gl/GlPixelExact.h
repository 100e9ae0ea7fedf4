#pragma once

namespace pf {

class DrawList;
struct DrawCommand;

// True when every shape of the Triangles command `c` lays its texture's texels one to one
// onto whole target pixels, as its frame (the quad it lies in) shows: axis-aligned,
// unscaled (mirroring allows), texel edges on pixel edges. Linear filtering then samples
// texel centres only and gives exactly what nearest filtering gives, at a fraction of the
// cost on a software rasterizer. A command without frames is never exact.
bool mapsTexelsOntoPixels(const DrawList& list, const DrawCommand& c, int textureWidth,
                          int textureHeight, float pixelsPerUnitX, float pixelsPerUnitY);

}  // namespace pf
