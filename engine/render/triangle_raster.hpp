#pragma once
// Textured triangles for the software output, drawn without SDL's triangle path (which costs
// ten times as much per pixel, maps texels wrongly across large triangles and sets up every
// triangle at length).
//
// Coverage is exact and watertight: corners are snapped to 1/256 pixel and a pixel belongs to a
// triangle when its bottom-right corner does, points on an edge going to the triangle on its
// left or above it. Two triangles sharing an edge so cover every pixel along it once, and an
// axis-aligned pair covers just the pixels a rectangle copy with truncated edges covers. Texture
// coordinates and colours are interpolated at pixel centres; texels are sampled nearest.
#include <cstdint>

#include "engine/render/pixel_blit.hpp"

namespace engine {

struct RasterVertex {
    float x, y;  // output pixels, y down
    float u, v;  // 0..1 across the picture; beyond, it repeats
    uint8_t r, g, b, a;
};

// Draws the triangle a, b, c (either winding) over `picture` into the part of `target` within
// `clip` (itself within the target), tinted and faded by the vertex colours, blended or stored.
void RasterTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPicture& picture,
                    const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool blend);

}  // namespace engine
