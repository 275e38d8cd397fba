#include "engine/render/triangle_raster.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/render/pixel_math.hpp"

namespace engine {

namespace {

constexpr int64_t SUB = 256;                 // corner positions in 1/256 pixel
constexpr int64_t LIMIT = int64_t{1} << 26;  // ±262144 pixels: every product below fits 64 bits

int64_t Snap(float v) {
    const double s =
        std::clamp(static_cast<double>(v) * SUB, static_cast<double>(-LIMIT), static_cast<double>(LIMIT));
    return static_cast<int64_t>(s + (s >= 0 ? 0.5 : -0.5));  // NaN never reaches here
}

// floor(n / d) for d > 0, |n| < 2^56: estimated in floating point, where a 64-bit integer
// division costs several times more, and settled exactly.
int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = static_cast<int64_t>(static_cast<double>(n) / static_cast<double>(d));
    while (q * d > n) --q;
    while ((q + 1) * d <= n) ++q;
    return q;
}

// E(x, y) = a x + b y + c is positive inside (points in 1/256 pixel). Points on a right or bottom
// edge count as inside (c carries the difference), so a point on an edge two triangles share is
// inside exactly one of them, whose edge function is the other's negated.
struct Edge {
    int64_t a, b, c;
    Edge(int64_t x0, int64_t y0, int64_t x1, int64_t y1) : a(y0 - y1), b(x1 - x0), c(-(a * x0 + b * y0)) {
        if (a < 0 || (a == 0 && b < 0)) c += 1;
    }
};

// The pixels of a row that an edge keeps inside, walked down the rows with exact integers: on row
// py the pixel corners x = (px + 1) × SUB inside are px ≥ bound (edges with the inside to their
// right), px ≤ bound (inside to their left), or all or none (horizontal edges). The division
// that finds the bound is made once; each row then moves it by a quotient and a remainder.
class EdgeWalk {
public:
    EdgeWalk(const Edge& e, int64_t sy) {
        const int64_t step = e.a * SUB, atZero = e.a * SUB + e.b * sy + e.c;  // E at px = 0
        const int64_t perRow = e.b * SUB;
        if (step == 0) {  // E itself is the bound, moving by b × SUB a row, never carrying
            side_ = 0;
            bound_ = atZero;
            rowQuot_ = perRow;
            divisor_ = INT64_MAX;
            return;
        }
        side_ = step > 0 ? 1 : -1;
        divisor_ = step > 0 ? step : -step;
        // Inside when px > −atZero / step (step > 0), or px < atZero / −step.
        const int64_t n = step > 0 ? -atZero : atZero - 1;
        bound_ = FloorDiv(n, divisor_);
        rem_ = n - bound_ * divisor_;
        // A row moves n by ∓b × SUB: by floor(∓b / |a|) pixels and a remainder, both SUB apart.
        const int32_t move = static_cast<int32_t>(step > 0 ? -e.b : e.b),
                      across = static_cast<int32_t>(divisor_ / SUB);
        int32_t quot = move / across;
        if (quot * across > move) --quot;
        rowQuot_ = quot;
        rowRem_ = static_cast<int64_t>(move - quot * across) * SUB;
        if (step > 0) ++bound_;  // the first pixel past the edge
    }
    void Narrow(int64_t& lo, int64_t& hi) const {
        if (side_ > 0)
            lo = std::max(lo, bound_);
        else if (side_ < 0)
            hi = std::min(hi, bound_);
        else if (bound_ <= 0)
            hi = lo - 1;
    }
    // Without branches: whether the remainder carries is as good as random.
    void NextRow() {
        bound_ += rowQuot_;
        rem_ += rowRem_;
        const int64_t carry = rem_ >= divisor_ ? 1 : 0;
        bound_ += carry;
        rem_ -= carry * divisor_;
    }

private:
    int side_;
    int64_t bound_, rem_ = 0, divisor_ = 1, rowQuot_ = 0, rowRem_ = 0;
};

// An attribute as a plane over the output: value at (x, y) = at + dx (x − x0) + dy (y − y0).
struct Plane {
    double at, dx, dy;
};

struct Setup {
    double x0, y0, inv;  // 1 / the determinant
    double ex1, ey1, ex2, ey2;
    Plane Of(double f0, double f1, double f2) const {
        const double d1 = f1 - f0, d2 = f2 - f0;
        return {f0, (d1 * ey2 - d2 * ey1) * inv, (d2 * ex1 - d1 * ex2) * inv};
    }
    float At(const Plane& p, double x, double y) const {
        return static_cast<float>(p.at + p.dx * (x - x0) + p.dy * (y - y0));
    }
};

inline int Texel(float t, int size) {
    const int i = static_cast<int>(t);
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

inline uint32_t Byte(float v) {
    return v <= 0.0f ? 0u : (v >= 255.0f ? 255u : static_cast<uint32_t>(v + 0.5f));
}

struct Spans {
    const PixelTarget& target;
    const PixelPicture& picture;
    const Setup& setup;
    Plane u, v, r, g, b, a;
    uint32_t cr, cg, cb, ca;  // the one colour, when the corners agree
    bool repeat;              // uv beyond 0..1: the picture repeats
};

// A texel coordinate brought into the picture once (repeating) at the start of a span.
inline float Wrapped(float t, int size) {
    const float n = static_cast<float>(size), tiles = t / n;
    if (!(std::fabs(tiles) < 1e9f)) return 0;  // wild tiling: clamped anyway
    float whole = static_cast<float>(static_cast<int64_t>(tiles));
    if (whole > tiles) whole -= 1;
    t -= whole * n;
    return t < 0 ? 0 : t;
}

// Texel coordinates along a span, wrapped into the picture when it repeats.
struct Walk {
    float u, v, du, dv, w, h;
    bool repeat;
    uint32_t Next(const PixelPicture& pic) {
        const uint32_t texel =
            pic.pixels[static_cast<ptrdiff_t>(Texel(v, pic.height)) * pic.pitch + Texel(u, pic.width)];
        u += du;
        v += dv;
        if (repeat) {  // a step is under a whole picture but for wild tiling (then clamped)
            u = u >= w ? u - w : (u < 0 ? u + w : u);
            v = v >= h ? v - h : (v < 0 ? v + h : v);
        }
        return texel;
    }
};

// Inlined into every walk of the rows: called once a row, it would cost ordinary triangles a tenth.
template <bool VARYING, bool BLEND>
[[gnu::always_inline]] inline void Span(const Spans& s, int py, int x0, int x1) {
    const double cx = x0 + 0.5, cy = py + 0.5;
    const PixelPicture& pic = s.picture;
    Walk walk{s.setup.At(s.u, cx, cy),
              s.setup.At(s.v, cx, cy),
              static_cast<float>(s.u.dx),
              static_cast<float>(s.v.dx),
              static_cast<float>(pic.width),
              static_cast<float>(pic.height),
              s.repeat};
    if (s.repeat) {
        walk.u = Wrapped(walk.u, pic.width);
        walk.v = Wrapped(walk.v, pic.height);
    }
    uint32_t* out = s.target.pixels + static_cast<ptrdiff_t>(py) * s.target.pitch;
    if (!VARYING) {
        // One colour: the texels are gathered, then painted as a copy paints a run.
        const PixelPaint paint{static_cast<uint8_t>(s.cr), static_cast<uint8_t>(s.cg),
                               static_cast<uint8_t>(s.cb), static_cast<uint8_t>(s.ca), BLEND};
        if (x1 - x0 < 3) {  // a sliver's few pixels: not worth a run
            const bool modulate = (s.cr & s.cg & s.cb & s.ca) != 255;
            for (int x = x0; x <= x1; ++x)
                out[x] = modulate ? Paint<true, BLEND>(walk.Next(pic), s.cr, s.cg, s.cb, s.ca, out[x])
                                  : Paint<false, BLEND>(walk.Next(pic), 255, 255, 255, 255, out[x]);
            return;
        }
        constexpr int CHUNK = 64;
        uint32_t texels[CHUNK];
        for (int x = x0; x <= x1; x += CHUNK) {
            const int n = std::min(CHUNK, x1 - x + 1);
            for (int i = 0; i < n; ++i) texels[i] = walk.Next(pic);
            PaintPixels(out + x, texels, n, paint);
        }
        return;
    }
    float r = s.setup.At(s.r, cx, cy), g = s.setup.At(s.g, cx, cy), b = s.setup.At(s.b, cx, cy),
          a = s.setup.At(s.a, cx, cy);
    const float dr = static_cast<float>(s.r.dx), dg = static_cast<float>(s.g.dx),
                db = static_cast<float>(s.b.dx), da = static_cast<float>(s.a.dx);
    for (int x = x0; x <= x1; ++x) {
        out[x] = Paint<true, BLEND>(walk.Next(pic), Byte(r), Byte(g), Byte(b), Byte(a), out[x]);
        r += dr;
        g += dg;
        b += db;
        a += da;
    }
}

// COAT: only the pixels the coat has not painted yet (a separate instance, so that ordinary
// triangles walk their rows exactly as before).
template <bool VARYING, bool BLEND, bool COAT>
int64_t Rows(const Spans& s, EdgeWalk w0, EdgeWalk w1, EdgeWalk w2, int64_t firstRow, int64_t lastRow,
             const PixelRect& clip, CoverMask* coat) {
    int64_t drawn = 0;
    for (int64_t py = firstRow; py <= lastRow; ++py) {
        int64_t lo = clip.x, hi = clip.x + clip.w - 1;
        w0.Narrow(lo, hi);
        w1.Narrow(lo, hi);
        w2.Narrow(lo, hi);
        if (lo <= hi) {
            const int y = static_cast<int>(py);
            if constexpr (COAT) {
                drawn += coat->Claim(y, static_cast<int>(lo), static_cast<int>(hi),
                                     [&](int x0, int x1) { Span<VARYING, BLEND>(s, y, x0, x1); });
            } else {
                Span<VARYING, BLEND>(s, y, static_cast<int>(lo), static_cast<int>(hi));
            }
        }
        w0.NextRow();
        w1.NextRow();
        w2.NextRow();
    }
    return drawn;
}

// The first bit of `row` at or after `x` that is set (TAKEN) or clear (not TAKEN), or end + 1
// when there is none up to `end`.
template <bool TAKEN>
int NextBit(const uint64_t* row, int x, int end) {
    int w = x >> 6;
    uint64_t m = (TAKEN ? row[w] : ~row[w]) & (~uint64_t{0} << (x & 63));
    while (m == 0) {
        if (++w > (end >> 6)) return end + 1;
        m = TAKEN ? row[w] : ~row[w];
    }
    return std::min((w << 6) + std::countr_zero(m), end + 1);
}

// Sets the bits x0..x1 of `row`.
void MarkBits(uint64_t* row, int x0, int x1) {
    const int w0 = x0 >> 6, w1 = x1 >> 6;
    const uint64_t from = ~uint64_t{0} << (x0 & 63), upTo = ~uint64_t{0} >> (63 - (x1 & 63));
    if (w0 == w1) {
        row[w0] |= from & upTo;
        return;
    }
    row[w0] |= from;
    for (int w = w0 + 1; w < w1; ++w) row[w] = ~uint64_t{0};
    row[w1] |= upTo;
}

}  // namespace

void CoverMask::Reset(const PixelRect& clip) {
    const int words = (std::max(clip.w, 0) + 63) / 64;
    const size_t size = static_cast<size_t>(words) * static_cast<size_t>(std::max(clip.h, 0));
    if (words != words_ || clip.h != clip_.h || bits_.size() < size) {
        bits_.assign(size, 0);
    } else if (dirtyFirst_ <= dirtyLast_) {
        std::fill(bits_.begin() + static_cast<ptrdiff_t>(dirtyFirst_) * words,
                  bits_.begin() + static_cast<ptrdiff_t>(dirtyLast_ + 1) * words, 0);
    }
    clip_ = clip;
    words_ = words;
    dirtyFirst_ = clip.h;
    dirtyLast_ = -1;
}

bool CoverMask::Covered(int y, int x0, int x1) const {
    const uint64_t* bits = bits_.data() + static_cast<size_t>(y - clip_.y) * static_cast<size_t>(words_);
    return NextBit<false>(bits, x0 - clip_.x, x1 - clip_.x) > x1 - clip_.x;
}

template <class F>
int CoverMask::Claim(int y, int x0, int x1, F&& paint) {
    const int row = y - clip_.y;
    uint64_t* bits = bits_.data() + static_cast<size_t>(row) * static_cast<size_t>(words_);
    dirtyFirst_ = std::min(dirtyFirst_, row);
    dirtyLast_ = std::max(dirtyLast_, row);
    const int end = x1 - clip_.x;
    int claimed = 0;
    for (int x = x0 - clip_.x; x <= end;) {
        const int from = NextBit<false>(bits, x, end);
        if (from > end) break;
        const int to = NextBit<true>(bits, from, end) - 1;
        paint(from + clip_.x, to + clip_.x);
        MarkBits(bits, from, to);
        claimed += to - from + 1;
        x = to + 1;
    }
    return claimed;
}

namespace {

// The whole of RasterTriangle, once for ordinary triangles and once for a coat's, so that the
// ordinary ones keep the lean code they had before coats.
template <bool COAT>
int64_t Raster(const PixelTarget& target, const PixelRect& clip, const PixelPicture& picture,
               const RasterVertex& a, const RasterVertex& b0, const RasterVertex& c0, bool blend,
               CoverMask* coat) {
    if (clip.w <= 0 || clip.h <= 0 || !picture.pixels || picture.width <= 0 || picture.height <= 0) return 0;
    for (const RasterVertex* p : {&a, &b0, &c0})
        if (!std::isfinite(p->x) || !std::isfinite(p->y) || !std::isfinite(p->u) || !std::isfinite(p->v))
            return 0;
    const RasterVertex* b = &b0;
    const RasterVertex* c = &c0;
    int64_t ax = Snap(a.x), ay = Snap(a.y), bx = Snap(b->x), by = Snap(b->y), cx = Snap(c->x),
            cy = Snap(c->y);
    // y runs down, so a positive area here is clockwise on screen; either winding is drawn.
    int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return 0;
    if (area < 0) {
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
    }
    const Edge e0(ax, ay, bx, by), e1(bx, by, cx, cy), e2(cx, cy, ax, ay);

    // Rows whose corner (py + 1) × SUB lies within the triangle's height, within the clip.
    const int64_t minY = std::min({ay, by, cy}), maxY = std::max({ay, by, cy});
    int64_t firstRow = std::max<int64_t>(clip.y, FloorDiv(minY + SUB - 1, SUB) - 1);
    int64_t lastRow = std::min<int64_t>(clip.y + clip.h - 1, FloorDiv(maxY, SUB) - 1);
    if (firstRow > lastRow) return 0;
    if constexpr (COAT) {
        // Rows at either end that later triangles of the coat cover across this one's width are
        // not walked at all (in a ribbon folded over itself, most of each triangle's rows).
        const int64_t minX = std::min({ax, bx, cx}), maxX = std::max({ax, bx, cx});
        const int64_t x0 = std::max<int64_t>(clip.x, FloorDiv(minX + SUB - 1, SUB) - 1);
        const int64_t x1 = std::min<int64_t>(clip.x + clip.w - 1, FloorDiv(maxX, SUB) - 1);
        if (x0 > x1) return 0;
        const int left = static_cast<int>(x0), right = static_cast<int>(x1);
        while (firstRow <= lastRow && coat->Covered(static_cast<int>(firstRow), left, right)) ++firstRow;
        while (lastRow >= firstRow && coat->Covered(static_cast<int>(lastRow), left, right)) --lastRow;
        if (firstRow > lastRow) return 0;
    }

    Setup setup{a.x, a.y, 0, b->x - a.x, b->y - a.y, c->x - a.x, c->y - a.y};
    const double det = setup.ex1 * setup.ey2 - setup.ex2 * setup.ey1;
    if (det == 0) return 0;
    setup.inv = 1.0 / det;
    const bool varying = a.r != b->r || a.r != c->r || a.g != b->g || a.g != c->g || a.b != b->b ||
                         a.b != c->b || a.a != b->a || a.a != c->a;
    const double w = picture.width, h = picture.height;
    const Plane none{0, 0, 0};
    Spans s{target,
            picture,
            setup,
            setup.Of(a.u * w, b->u * w, c->u * w),
            setup.Of(a.v * h, b->v * h, c->v * h),
            varying ? setup.Of(a.r, b->r, c->r) : none,
            varying ? setup.Of(a.g, b->g, c->g) : none,
            varying ? setup.Of(a.b, b->b, c->b) : none,
            varying ? setup.Of(a.a, b->a, c->a) : none,
            a.r,
            a.g,
            a.b,
            a.a,
            std::max({a.u, b->u, c->u}) > 1 || std::min({a.u, b->u, c->u}) < 0 ||
                std::max({a.v, b->v, c->v}) > 1 || std::min({a.v, b->v, c->v}) < 0};
    const int64_t sy = (firstRow + 1) * SUB;
    const EdgeWalk w0(e0, sy), w1(e1, sy), w2(e2, sy);
    if (varying)
        return blend ? Rows<true, true, COAT>(s, w0, w1, w2, firstRow, lastRow, clip, coat)
                     : Rows<true, false, COAT>(s, w0, w1, w2, firstRow, lastRow, clip, coat);
    return blend ? Rows<false, true, COAT>(s, w0, w1, w2, firstRow, lastRow, clip, coat)
                 : Rows<false, false, COAT>(s, w0, w1, w2, firstRow, lastRow, clip, coat);
}

}  // namespace

int64_t RasterTriangle(const PixelTarget& target, const PixelRect& clip, const PixelPicture& picture,
                       const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, bool blend,
                       CoverMask* coat) {
    return coat ? Raster<true>(target, clip, picture, a, b, c, blend, coat)
                : Raster<false>(target, clip, picture, a, b, c, blend, nullptr);
}

}  // namespace engine
