#pragma once
// The software output's own copies and fills, on 32-bit pixels with red, green and blue in bits
// 16..23, 8..15 and 0..7 (SDL's ARGB8888, or XRGB8888 without the alpha byte). The arithmetic is
// SDL's generic blitters' (straight alpha, divisions by 255), so a copy gives the pixels SDL's
// scaled copy gives; what makes it several times cheaper is that fully transparent texels are
// skipped, fully opaque ones stored as they are, and that one copy maps any source rows and
// columns: scaled, mirrored, clipped and repeating pictures take the same path.
#include <cstdint>

namespace engine {

struct PixelTarget {
    uint32_t* pixels;
    int pitch;  // in pixels
    int width;
    int height;
};

struct PixelPicture {
    const uint32_t* pixels;
    int pitch;  // in pixels
    int width;
    int height;
};

struct PixelRect {
    int x, y, w, h;
};

// How source pixels land: tinted by `r, g, b` (255: untinted), faded by `a`, and blended over
// what is there or stored as they are.
struct PixelPaint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool blend = true;
};

// Fills `rect` (already within the target) with the colour of `paint`, blended when paint.blend.
void FillPixels(const PixelTarget& target, const PixelRect& rect, const PixelPaint& paint);

// Copies into `rect` (already within the target): output row y takes picture row rows[y] and
// output column x takes picture column columns[x] (both counted from the rect's corner, all within
// the picture).
void CopyPixels(const PixelTarget& target, const PixelRect& rect, const PixelPicture& picture,
                const int* rows, const int* columns, const PixelPaint& paint);

// Paints `count` source pixels over (or onto) the `count` pixels at `out`: one run of a copy.
void PaintPixels(uint32_t* out, const uint32_t* source, int count, const PixelPaint& paint);

}  // namespace engine
