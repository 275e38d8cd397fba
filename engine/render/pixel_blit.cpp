#include "engine/render/pixel_blit.hpp"

#include <cstddef>

namespace engine {

namespace {

// x / 255 for x up to 255 × 255 + 255, as SDL divides (the compiler's own division by a constant
// is the same, this just says so where it matters).
inline uint32_t Div255(uint32_t x) {
    return (x * 0x8081u) >> 23;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Source over destination, both straight alpha, `s` already tinted: SDL's blend.
inline uint32_t Over(uint32_t sa, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t d) {
    if (sa < 255) {
        sr = Div255(sr * sa);
        sg = Div255(sg * sa);
        sb = Div255(sb * sa);
    }
    const uint32_t k = 255 - sa;
    return Pack(sa + Div255(k * (d >> 24)), sr + Div255(k * ((d >> 16) & 0xFF)),
                sg + Div255(k * ((d >> 8) & 0xFF)), sb + Div255(k * (d & 0xFF)));
}

template <bool TINT, bool FADE, bool BLEND>
void CopyRows(const PixelTarget& target, const PixelRect& rect, const PixelPicture& picture, const int* rows,
              const int* columns, const PixelPaint& p) {
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* in = picture.pixels + static_cast<ptrdiff_t>(rows[y]) * picture.pitch;
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(rect.y + y) * target.pitch + rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t s = in[columns[x]];
            uint32_t sa = s >> 24;
            if (!TINT && !FADE) {
                // Untinted and unfaded: the extremes need no arithmetic at all.
                if (!BLEND || sa == 255) {
                    out[x] = s;
                    continue;
                }
                if (sa == 0) continue;
            }
            if (FADE) sa = Div255(sa * p.a);
            if (BLEND && sa == 0) continue;
            uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
            if (TINT) {
                sr = Div255(sr * p.r);
                sg = Div255(sg * p.g);
                sb = Div255(sb * p.b);
            }
            out[x] = BLEND ? Over(sa, sr, sg, sb, out[x]) : Pack(sa, sr, sg, sb);
        }
    }
}

}  // namespace

void FillPixels(const PixelTarget& target, const PixelRect& rect, const PixelPaint& p) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const uint32_t a = p.a;
    if (!p.blend || a == 255) {
        const uint32_t c = Pack(a, p.r, p.g, p.b);
        for (int y = 0; y < rect.h; ++y) {
            uint32_t* out = target.pixels + static_cast<ptrdiff_t>(rect.y + y) * target.pitch + rect.x;
            for (int x = 0; x < rect.w; ++x) out[x] = c;
        }
        return;
    }
    if (a == 0) return;
    // One colour over everything: each channel's result depends only on the byte under it.
    const uint32_t k = 255 - a;
    const uint32_t pr = Div255(p.r * a), pg = Div255(p.g * a), pb = Div255(p.b * a);
    uint32_t red[256], green[256], blue[256], alpha[256];
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t kept = Div255(k * v);
        red[v] = (pr + kept) << 16;
        green[v] = (pg + kept) << 8;
        blue[v] = pb + kept;
        alpha[v] = (a + kept) << 24;
    }
    for (int y = 0; y < rect.h; ++y) {
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(rect.y + y) * target.pitch + rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t d = out[x];
            out[x] = alpha[d >> 24] | red[(d >> 16) & 0xFF] | green[(d >> 8) & 0xFF] | blue[d & 0xFF];
        }
    }
}

void CopyPixels(const PixelTarget& target, const PixelRect& rect, const PixelPicture& picture,
                const int* rows, const int* columns, const PixelPaint& p) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const bool tint = (p.r & p.g & p.b) != 255, fade = p.a != 255;
    const int which = (tint ? 4 : 0) | (fade ? 2 : 0) | (p.blend ? 1 : 0);
    switch (which) {
        case 0:
            return CopyRows<false, false, false>(target, rect, picture, rows, columns, p);
        case 1:
            return CopyRows<false, false, true>(target, rect, picture, rows, columns, p);
        case 2:
            return CopyRows<false, true, false>(target, rect, picture, rows, columns, p);
        case 3:
            return CopyRows<false, true, true>(target, rect, picture, rows, columns, p);
        case 4:
            return CopyRows<true, false, false>(target, rect, picture, rows, columns, p);
        case 5:
            return CopyRows<true, false, true>(target, rect, picture, rows, columns, p);
        case 6:
            return CopyRows<true, true, false>(target, rect, picture, rows, columns, p);
        default:
            return CopyRows<true, true, true>(target, rect, picture, rows, columns, p);
    }
}

}  // namespace engine
