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
#include <vector>

#include "engine/render/pixel_blit.hpp"

namespace engine {

struct RasterVertex {
    float x, y;  // output pixels, y down
    float u, v;  // 0..1 across the picture; beyond, it repeats
    uint8_t r, g, b, a;
};

// The pixels of a clip that one coat of triangles has painted so far, a bit each (260 KB for a
// 1080 × 1920 output). A mesh that overlaps itself (a long stroke folding over its own ribbon) is
// drawn as one coat: its triangles from the last to the first, each painting only the pixels no
// later one has, so every pixel is painted once, by the triangle that would have been on top.
class CoverMask {
public:
    // Nothing painted yet within `clip`; the storage stays from one coat to the next.
    void Reset(const PixelRect& clip);
    // Calls paint(x0, x1) for each run of row y within x0..x1 (all within the clip) that is not
    // painted yet, marks those runs painted and returns how many pixels they hold.
    template <class F>
    int Claim(int y, int x0, int x1, F&& paint);
    // Whether every pixel of row y within x0..x1 (within the clip) is painted.
    bool Covered(int y, int x0, int x1) const;

private:
    PixelRect clip_{0, 0, 0, 0};
    int words_ = 0;                        // per row
    int dirtyFirst_ = 0, dirtyLast_ = -1;  // the rows marked since the last reset
    std::vector<uint64_t> bits_;
};

// Draws the triangle a, b, c (either winding) over `picture` into the part of `target` within
// `clip` (itself within the target), tinted and faded by the vertex colours, blended or stored.
// With a `coat`, only the pixels it has not painted yet are drawn, it marks them, and the number
// of pixels drawn is returned (0 without a coat).
int64_t RasterTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPicture& picture,
                       const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool blend,
                       CoverMask* coat = nullptr);

}  // namespace engine
