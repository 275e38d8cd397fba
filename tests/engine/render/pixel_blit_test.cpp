/*
 * Checks CopyPixels and FillPixels bit for bit against a slow reference that works on one 32-bit
 * pixel at a time. For each paint, seeded random pixels fill a picture and a target, and both
 * functions run on fresh copies of that target. Pixels inside the rectangle must equal the
 * reference, and those outside must keep their old value. Divisions truncate, so their order in
 * the reference is part of the expected result.
 */
#include "engine/render/pixel_blit.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using namespace engine;

// SDL's generic blitter, written out with plain divisions: what every copy must give.
uint32_t Reference(uint32_t s, uint32_t d, const PixelPaint& p) {
    uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF, sa = s >> 24;
    sr = sr * p.r / 255;
    sg = sg * p.g / 255;
    sb = sb * p.b / 255;
    sa = sa * p.a / 255;
    // Without blending the tinted source replaces the target, alpha included, and d is not used.
    if (!p.blend) return (sa << 24) | (sr << 16) | (sg << 8) | sb;
    if (sa < 255) {
        sr = sr * sa / 255;
        sg = sg * sa / 255;
        sb = sb * sa / 255;
    }
    // The sum cannot pass 255 and spill into the next channel: sr is at most sa, and the target
    // adds at most 255 - sa. White at alpha 128 over 100 gives 128 + 127*100/255 = 128 + 49 = 177.
    const uint32_t dr = sr + (255 - sa) * ((d >> 16) & 0xFF) / 255;
    const uint32_t dg = sg + (255 - sa) * ((d >> 8) & 0xFF) / 255;
    const uint32_t db = sb + (255 - sa) * (d & 0xFF) / 255;
    const uint32_t da = sa + (255 - sa) * (d >> 24) / 255;
    return (da << 24) | (dr << 16) | (dg << 8) | db;
}

// Pixels whose alpha is often 0 or 255 (the fast paths) and otherwise anything.
uint32_t RandomPixel(std::mt19937& rng) {
    const uint32_t rgb = rng() & 0xFFFFFFu;
    switch (rng() % 4) {
        case 0:
            return rgb;
        case 1:
            return 0xFF000000u | rgb;
        default:
            // Narrowing to 32 bits leaves the low eight bits of a new draw as alpha.
            return (rng() << 24) | rgb;
    }
}

struct Case {
    const char* name;
    PixelPaint paint;
};

class PixelBlit : public ::testing::TestWithParam<Case> {};

// Odd sizes and an offset rect, so that runs of four and the pixels after them both count;
// scaled mirrored columns with repeated rows (as scaled and flipped copies sample them), and one
// unscaled run of texels.
TEST_P(PixelBlit, CopiesAndFillsGiveSdlsArithmeticForEveryPixel) {
    const PixelPaint paint = GetParam().paint;
    // A fixed seed makes a failure repeat with the same pixels.
    std::mt19937 rng(7);
    const int W = 23, H = 9, PW = 13, PH = 5;
    std::vector<uint32_t> picture(PW * PH), before(W * H);
    for (auto& px : picture) px = RandomPixel(rng);
    for (auto& px : before) px = RandomPixel(rng);
    for (const bool scaled : {true, false}) {
        // Widths 19 and 11 both leave three pixels after runs of four, and a margin stays on every
        // side to reveal writes outside.
        const PixelRect rect{3, 2, scaled ? 19 : PW - 2, 6};
        std::vector<int> rows(rect.h), columns(rect.w);
        // Six rows from five give 0, 0, 1, 2, 3, 4.
        for (int y = 0; y < rect.h; ++y) rows[y] = (y * PH) / rect.h;
        // Scaled columns run from 12 down to 0, unscaled ones from 2 to 12, so both stay within
        // the 13 texels.
        for (int x = 0; x < rect.w; ++x) columns[x] = scaled ? PW - 1 - (x * PW) / rect.w : x + 2;

        std::vector<uint32_t> out = before;
        CopyPixels({out.data(), W, W, H}, rect, {picture.data(), PW, PW, PH}, rows.data(), columns.data(),
                   paint);
        std::vector<uint32_t> filled = before;
        FillPixels({filled.data(), W, W, H}, rect, paint);
        const uint32_t colour = (static_cast<uint32_t>(paint.a) << 24) | 0xFFFFFFu;  // the paint's own colour
        // The paint's alpha already sits in colour, so it must not apply twice: 128 would shrink
        // to 128*128/255 = 64.
        PixelPaint fill = paint;
        fill.a = 255;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inside = x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
                const uint32_t d = before[y * W + x];
                const uint32_t copied =
                    inside ? Reference(picture[rows[y - rect.y] * PW + columns[x - rect.x]], d, paint) : d;
                ASSERT_EQ(out[y * W + x], copied)
                    << "copy at " << x << ", " << y << (scaled ? " scaled" : "");
                const uint32_t painted = inside ? Reference(colour, d, fill) : d;
                ASSERT_EQ(filled[y * W + x], painted) << "fill at " << x << ", " << y;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Paints, PixelBlit,
                         ::testing::Values(Case{"plain_blend", {255, 255, 255, 255, true}},
                                           Case{"plain_store", {255, 255, 255, 255, false}},
                                           Case{"tinted_blend", {200, 90, 30, 255, true}},
                                           Case{"tinted_store", {200, 90, 30, 255, false}},
                                           Case{"faded_blend", {255, 255, 255, 128, true}},
                                           Case{"tinted_faded_blend", {10, 250, 128, 77, true}},
                                           Case{"invisible", {255, 255, 255, 0, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
