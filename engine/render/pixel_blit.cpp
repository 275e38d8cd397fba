#include "engine/render/pixel_blit.hpp"

#include <cstddef>
#include <cstring>

#include "engine/render/pixel_math.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

#if defined(__SSE2__)
// Four pixels at a time, in 16-bit lanes, with the very arithmetic of the scalar code: x / 255 is
// the high half of x × 0x8081 shifted by 7, exact for every product of two bytes.
inline __m128i Div255x8(__m128i x) {
    return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Two pixels (16-bit lanes, already tinted and faded) over two destination pixels.
inline __m128i Over2(__m128i s, __m128i d) {
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i sa = SpreadAlpha(s);
    // Colours premultiplied; the alpha lane is multiplied by 255, which keeps it.
    const __m128i pre =
        Div255x8(_mm_mullo_epi16(s, _mm_or_si128(_mm_andnot_si128(alphaLane, sa), alphaLane)));
    const __m128i k = _mm_sub_epi16(_mm_set1_epi16(255), sa);
    return _mm_add_epi16(pre, Div255x8(_mm_mullo_epi16(d, k)));
}

// Four source pixels tinted and faded by `paint` (16-bit lanes b, g, r, a per pixel), then blended
// over the four pixels at `out` or stored.
template <bool MODULATE, bool BLEND>
inline void Put4(uint32_t* out, __m128i src, __m128i paint) {
    const __m128i zero = _mm_setzero_si128();
    __m128i lo = _mm_unpacklo_epi8(src, zero), hi = _mm_unpackhi_epi8(src, zero);
    if (MODULATE) {
        lo = Div255x8(_mm_mullo_epi16(lo, paint));
        hi = Div255x8(_mm_mullo_epi16(hi, paint));
    }
    if (BLEND) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
        lo = Over2(lo, _mm_unpacklo_epi8(d, zero));
        hi = Over2(hi, _mm_unpackhi_epi8(d, zero));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(lo, hi));
}

inline __m128i PaintLanes(const PixelPaint& p) {
    return _mm_set_epi16(p.a, p.r, p.g, p.b, p.a, p.r, p.g, p.b);
}
#endif

// One run of output pixels from source pixels in[columns[x]], or in[x] when CONTIGUOUS.
template <bool MODULATE, bool BLEND, bool CONTIGUOUS>
void PaintRun(uint32_t* out, const uint32_t* in, const int* columns, int n, const PixelPaint& p) {
    auto at = [&](int x) { return CONTIGUOUS ? in[x] : in[columns[x]]; };
    int x = 0;
#if defined(__SSE2__)
    const __m128i paint = PaintLanes(p);
    for (; x + 4 <= n; x += 4) {
        const __m128i s = CONTIGUOUS ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x))
                                     : _mm_set_epi32(static_cast<int>(at(x + 3)), static_cast<int>(at(x + 2)),
                                                     static_cast<int>(at(x + 1)), static_cast<int>(at(x)));
        if (!MODULATE) {
            // Untinted and unfaded: four clear texels leave the output alone, four opaque ones
            // (or any, unblended) are stored as they are.
            const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128()));
            if (BLEND && clear == 0xFFFF) continue;
            const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255)));
            if (!BLEND || solid == 0xFFFF) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
                continue;
            }
        }
        Put4<MODULATE, BLEND>(out + x, s, paint);
    }
#endif
    for (; x < n; ++x) out[x] = Paint<MODULATE, BLEND>(at(x), p.r, p.g, p.b, p.a, out[x]);
}

template <bool MODULATE, bool BLEND>
void CopyRows(const PixelTarget& target, const PixelRect& rect, const PixelPicture& picture, const int* rows,
              const int* columns, const PixelPaint& p) {
    // An unscaled, unmirrored copy reads its rows as they are stored.
    bool contiguous = true;
    for (int x = 1; x < rect.w && contiguous; ++x) contiguous = columns[x] == columns[x - 1] + 1;
    const size_t rowBytes = static_cast<size_t>(rect.w) * sizeof(uint32_t);
    for (int y = 0; y < rect.h; ++y) {
        const uint32_t* in = picture.pixels + static_cast<ptrdiff_t>(rows[y]) * picture.pitch;
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(rect.y + y) * target.pitch + rect.x;
        if (!BLEND && y > 0 && rows[y] == rows[y - 1]) {
            // Stored, not blended: a row that samples the row above's texels repeats its pixels.
            std::memcpy(out, out - target.pitch, rowBytes);
        } else if (!BLEND && !MODULATE && contiguous) {
            std::memcpy(out, in + columns[0], rowBytes);
        } else if (contiguous) {
            PaintRun<MODULATE, BLEND, true>(out, in + columns[0], nullptr, rect.w, p);
        } else {
            PaintRun<MODULATE, BLEND, false>(out, in, columns, rect.w, p);
        }
    }
}

bool Modulates(const PixelPaint& p) {
    return (p.r & p.g & p.b & p.a) != 255;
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
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(static_cast<int>(Pack(a, p.r, p.g, p.b)));
    const __m128i none = _mm_set1_epi16(255);
#endif
    for (int y = 0; y < rect.h; ++y) {
        uint32_t* out = target.pixels + static_cast<ptrdiff_t>(rect.y + y) * target.pitch + rect.x;
        int x = 0;
#if defined(__SSE2__)
        for (; x + 4 <= rect.w; x += 4) Put4<false, true>(out + x, colour, none);
#endif
        for (; x < rect.w; ++x) {
            const uint32_t d = out[x];
            out[x] = alpha[d >> 24] | red[(d >> 16) & 0xFF] | green[(d >> 8) & 0xFF] | blue[d & 0xFF];
        }
    }
}

void CopyPixels(const PixelTarget& target, const PixelRect& rect, const PixelPicture& picture,
                const int* rows, const int* columns, const PixelPaint& p) {
    if (rect.w <= 0 || rect.h <= 0) return;
    const bool modulate = Modulates(p);
    if (modulate)
        return p.blend ? CopyRows<true, true>(target, rect, picture, rows, columns, p)
                       : CopyRows<true, false>(target, rect, picture, rows, columns, p);
    return p.blend ? CopyRows<false, true>(target, rect, picture, rows, columns, p)
                   : CopyRows<false, false>(target, rect, picture, rows, columns, p);
}

void PaintPixels(uint32_t* out, const uint32_t* source, int count, const PixelPaint& p) {
    if (count <= 0) return;
    if (Modulates(p))
        return p.blend ? PaintRun<true, true, true>(out, source, nullptr, count, p)
                       : PaintRun<true, false, true>(out, source, nullptr, count, p);
    return p.blend ? PaintRun<false, true, true>(out, source, nullptr, count, p)
                   : PaintRun<false, false, true>(out, source, nullptr, count, p);
}

}  // namespace engine
