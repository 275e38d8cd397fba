#pragma once
// The blending arithmetic shared by the software copies and triangles: SDL's generic blitters'
// (straight alpha, divisions by 255), one pixel at a time.
#include <cstdint>

namespace engine {

// x / 255 for x up to 255 × 255 + 255, exactly (the compiler's division by a constant is the
// same; written out so the vector code can say it is the same).
inline uint32_t Div255(uint32_t x) {
    return (x * 0x8081u) >> 23;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Source over destination, both straight alpha, `s` already tinted.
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

// Source pixel `s` tinted by r, g, b and faded by a (255: unchanged), then blended over `d` or not.
template <bool MODULATE, bool BLEND>
inline uint32_t Paint(uint32_t s, uint32_t r, uint32_t g, uint32_t b, uint32_t a, uint32_t d) {
    uint32_t sa = s >> 24;
    if (!MODULATE) {
        if (!BLEND || sa == 255) return s;
        if (sa == 0) return d;
    }
    uint32_t sr = (s >> 16) & 0xFF, sg = (s >> 8) & 0xFF, sb = s & 0xFF;
    if (MODULATE) {
        sa = Div255(sa * a);
        if (BLEND && sa == 0) return d;
        sr = Div255(sr * r);
        sg = Div255(sg * g);
        sb = Div255(sb * b);
    }
    return BLEND ? Over(sa, sr, sg, sb, d) : Pack(sa, sr, sg, sb);
}

}  // namespace engine
