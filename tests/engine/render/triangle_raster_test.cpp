#include "engine/render/triangle_raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace engine;

constexpr int W = 64, H = 48;
constexpr uint32_t BLACK = 0xFF000000u;

struct Canvas {
    std::vector<uint32_t> px = std::vector<uint32_t>(W * H, BLACK);
    PixelTarget target() { return {px.data(), W, W, H}; }
};

const uint32_t WHITE_TEXEL = 0xFFFFFFFFu;
const PixelPicture WHITE{&WHITE_TEXEL, 1, 1, 1};

RasterVertex At(float x, float y, uint8_t alpha = 128) {
    return {x, y, 0, 0, 255, 255, 255, alpha};
}

// Half-transparent white over black: a pixel drawn once is 128 grey, twice brighter.
constexpr uint32_t ONCE = 0xFF808080u;

// A fan of triangles around an off-grid centre, with corners off the grid too: every pixel is
// drawn once or not at all, so shared edges neither crack nor blend twice.
TEST(TriangleRaster, TrianglesSharingEdgesCoverEachPixelOnce) {
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        Canvas c;
        std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
        const float cx = 31.3f + jitter(rng), cy = 23.7f + jitter(rng);
        const int spokes = 7 + round % 5;
        std::vector<RasterVertex> ring;
        for (int i = 0; i < spokes; ++i) {
            const float t = 6.2831853f * (i + 0.3f * jitter(rng)) / spokes;
            ring.push_back(
                At(cx + 20.0f * std::cos(t) + jitter(rng), cy + 18.0f * std::sin(t) + jitter(rng)));
        }
        for (int i = 0; i < spokes; ++i)
            RasterTriangle(c.target(), {0, 0, W, H}, WHITE, At(cx, cy), ring[i], ring[(i + 1) % spokes],
                           true);
        int drawn = 0;
        for (uint32_t p : c.px) {
            ASSERT_TRUE(p == BLACK || p == ONCE) << std::hex << p << " in round " << round;
            drawn += p == ONCE;
        }
        // Inside the ring's inner circle nothing may be missing.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (std::hypot(x + 1 - cx, (y + 1 - cy) * 20.0f / 18.0f) < 15.0f) {
                    ASSERT_EQ(c.px[y * W + x], ONCE) << "gap at " << x << ", " << y;
                }
            }
        EXPECT_GT(drawn, 0);
    }
}

// Two triangles of an axis-aligned rectangle, either diagonal and either winding, cover just the
// pixels of the rectangle with its edges truncated to whole pixels (what a rectangle copy covers),
// clipped to the clip rectangle.
TEST(TriangleRaster, ARectangleOfTwoTrianglesCoversItsTruncatedPixels) {
    struct Box {
        float x0, y0, x1, y1;
    };
    for (const Box b :
         {Box{3.0f, 4.0f, 20.0f, 9.0f}, Box{2.6f, 5.3f, 17.9f, 30.2f}, Box{-5.5f, -2.2f, 70.1f, 3.7f}}) {
        for (int variant = 0; variant < 4; ++variant) {
            Canvas c;
            const RasterVertex tl = At(b.x0, b.y0), tr = At(b.x1, b.y0), br = At(b.x1, b.y1),
                               bl = At(b.x0, b.y1);
            const PixelRect clip{1, 1, W - 2, H - 2};
            const bool flip = variant & 1;
            if (variant & 2) {
                RasterTriangle(c.target(), clip, WHITE, tl, flip ? br : tr, flip ? tr : br, true);
                RasterTriangle(c.target(), clip, WHITE, tl, flip ? bl : br, flip ? br : bl, true);
            } else {
                RasterTriangle(c.target(), clip, WHITE, tr, flip ? bl : br, flip ? br : bl, true);
                RasterTriangle(c.target(), clip, WHITE, tr, flip ? tl : bl, flip ? bl : tl, true);
            }
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const bool inRect = x >= std::floor(b.x0) && x < std::floor(b.x1) &&
                                        y >= std::floor(b.y0) && y < std::floor(b.y1);
                    const bool inClip = x >= 1 && x < W - 1 && y >= 1 && y < H - 1;
                    ASSERT_EQ(c.px[y * W + x], inRect && inClip ? ONCE : BLACK)
                        << "box " << b.x0 << ", " << b.y0 << " variant " << variant << " at " << x << ", "
                        << y;
                }
        }
    }
}

// Texels are sampled nearest at pixel centres, repeating beyond 0..1; degenerate and broken
// triangles draw nothing.
TEST(TriangleRaster, SamplesTexelsAtPixelCentresAndSkipsBrokenInput) {
    const uint32_t texels[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};  // 2 × 2
    const PixelPicture picture{texels, 2, 2, 2};
    Canvas c;
    auto v = [](float x, float y, float u, float t) { return RasterVertex{x, y, u, t, 255, 255, 255, 255}; };
    // The picture over pixels 10..17 × 10..17, each texel a 4 × 4 block.
    RasterTriangle(c.target(), {0, 0, W, H}, picture, v(10, 10, 0, 0), v(18, 10, 1, 0), v(18, 18, 1, 1),
                   false);
    RasterTriangle(c.target(), {0, 0, W, H}, picture, v(10, 10, 0, 0), v(18, 18, 1, 1), v(10, 18, 0, 1),
                   false);
    EXPECT_EQ(c.px[10 * W + 10], texels[0]);
    EXPECT_EQ(c.px[13 * W + 13], texels[0]);
    EXPECT_EQ(c.px[10 * W + 14], texels[1]);
    EXPECT_EQ(c.px[17 * W + 10], texels[2]);
    EXPECT_EQ(c.px[17 * W + 17], texels[3]);
    EXPECT_EQ(c.px[18 * W + 18], BLACK);

    // uv past 0..1 repeat the picture, on both sides of 0.
    Canvas tiled;
    RasterTriangle(tiled.target(), {0, 0, W, H}, picture, v(0, 0, -1, 0), v(16, 0, 3, 0), v(16, 4, 3, 0.5f),
                   false);
    RasterTriangle(tiled.target(), {0, 0, W, H}, picture, v(0, 0, -1, 0), v(16, 4, 3, 0.5f),
                   v(0, 4, -1, 0.5f), false);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(tiled.px[2 * W + x], texels[(x / 2) % 2]) << x;

    Canvas untouched;
    const float nan = std::nanf("");
    RasterTriangle(untouched.target(), {0, 0, W, H}, WHITE, At(5, 5), At(30, 5), At(55, 5), true);  // a line
    RasterTriangle(untouched.target(), {0, 0, W, H}, WHITE, At(nan, 5), At(30, 20), At(5, 30), true);
    for (uint32_t p : untouched.px) EXPECT_EQ(p, BLACK);
    // Corners far beyond any output stay within the integer arithmetic (the sanitizers watch).
    RasterTriangle(untouched.target(), {0, 0, W, H}, WHITE, At(-1e30f, 5), At(30, 1e30f), At(5, -3e9f), true);
}

}  // namespace

// A coat: random overlapping triangles drawn from the last to the first through one mask (kept
// from round to round, with clips of several sizes). Opaque, the picture is the one drawing them
// first to last gives, pixel for pixel; translucent, each covered pixel is painted once, and the
// count returned is the pixels painted.
TEST(TriangleRaster, ACoatPaintsEachPixelOnceAsTheTriangleOnTop) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(-8.0f, W + 8.0f), y(-8.0f, H + 8.0f);
    CoverMask mask;
    const PixelRect clips[] = {{0, 0, W, H}, {5, 3, 40, 30}, {0, 0, W, H}, {63, 0, 1, H}};
    for (int round = 0; round < 12; ++round) {
        const PixelRect clip = clips[round % 4];
        std::vector<RasterVertex> corners;
        for (int i = 0; i < 3 * 12; ++i) {
            RasterVertex v = At(x(rng), y(rng), 255);
            v.r = static_cast<uint8_t>(20 * (i / 3) + 10);  // one shade a triangle
            corners.push_back(v);
        }
        Canvas forward, coat;
        for (size_t i = 0; i < corners.size(); i += 3)
            RasterTriangle(forward.target(), clip, WHITE, corners[i], corners[i + 1], corners[i + 2], false);
        mask.Reset(clip);
        for (size_t i = corners.size(); i >= 3; i -= 3)
            RasterTriangle(coat.target(), clip, WHITE, corners[i - 3], corners[i - 2], corners[i - 1], false,
                           &mask);
        ASSERT_EQ(forward.px, coat.px) << "round " << round;

        Canvas faded;
        int64_t painted = 0;
        mask.Reset(clip);
        for (size_t i = corners.size(); i >= 3; i -= 3) {
            RasterVertex a = corners[i - 3], b = corners[i - 2], c = corners[i - 1];
            a.r = b.r = c.r = 255;
            a.a = b.a = c.a = 128;
            painted += RasterTriangle(faded.target(), clip, WHITE, a, b, c, true, &mask);
        }
        int covered = 0;
        for (size_t i = 0; i < faded.px.size(); ++i) {
            ASSERT_EQ(forward.px[i] != BLACK, faded.px[i] != BLACK) << "pixel " << i;
            ASSERT_TRUE(faded.px[i] == BLACK || faded.px[i] == ONCE) << std::hex << faded.px[i];
            covered += faded.px[i] == ONCE;
        }
        EXPECT_EQ(covered, painted);
    }
}
