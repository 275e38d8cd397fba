#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A convex piece of a triangle while it is being cut along tile lines: cutting by one band of
// each grid (u, v) adds at most two corners each.
constexpr int MAX_POLY = 16;
struct Poly {
    DrawVertex v[MAX_POLY];
    int n = 0;
};

enum Axis { U = 0, V = 1, X = 2, Y = 3 };

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {
        {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
        Color::Lerp(a.color, b.color, t),
        {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

float& Coord(DrawVertex& v, int axis) {
    return axis == U ? v.uv.x : axis == V ? v.uv.y : axis == X ? v.position.x : v.position.y;
}
float Coord(const DrawVertex& v, int axis) {
    return axis == U ? v.uv.x : axis == V ? v.uv.y : axis == X ? v.position.x : v.position.y;
}

// Cuts `in` along the line coord(axis) = k into the parts at or below k and at or above it.
void Split(const Poly& in, int axis, float k, Poly& below, Poly& above) {
    below.n = above.n = 0;
    for (int i = 0; i < in.n; ++i) {
        const DrawVertex& a = in.v[i];
        const DrawVertex& b = in.v[(i + 1) % in.n];
        const float da = Coord(a, axis) - k, db = Coord(b, axis) - k;
        if (da <= 0 && below.n < MAX_POLY) below.v[below.n++] = a;
        if (da >= 0 && above.n < MAX_POLY) above.v[above.n++] = a;
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            // Interpolated from the end below the line, so that two triangles sharing this edge
            // (in either direction) get the very same cut and no crack opens between them.
            DrawVertex cut = da < 0 ? Lerp(a, b, da / (da - db)) : Lerp(b, a, db / (db - da));
            Coord(cut, axis) = k;  // exactly on the line, whatever the rounding
            if (below.n < MAX_POLY) below.v[below.n++] = cut;
            if (above.n < MAX_POLY) above.v[above.n++] = cut;
        }
    }
}

void Range(const Poly& p, int axis, float& lo, float& hi) {
    lo = hi = Coord(p.v[0], axis);
    for (int i = 1; i < p.n; ++i) {
        lo = std::min(lo, Coord(p.v[i], axis));
        hi = std::max(hi, Coord(p.v[i], axis));
    }
}

// Hands `emit` the pieces of `p` between consecutive lines coord(axis) = k × step.
template <class F>
void Slice(const Poly& p, int axis, float step, F&& emit) {
    float lo, hi;
    Range(p, axis, lo, hi);
    Poly rest = p, piece, next;
    for (float k = (std::floor(lo / step) + 1) * step; k < hi; k += step) {
        Split(rest, axis, k, piece, next);
        if (piece.n >= 3) emit(piece);
        rest = next;
        if (rest.n < 3) return;
    }
    emit(rest);
}

// The tile a piece lies in, taken at its middle so that rounding at its edges cannot move it.
float TileOf(float lo, float hi) {
    return std::floor((lo + hi) * 0.5f);
}

}  // namespace

DrawList::DrawList(GeometrySink* sink) : sink_(sink) {
    batchVertices_.reserve(BATCH_VERTICES);
    batchIndices_.reserve(BATCH_INDICES);
    scratchVertices_.reserve(SCRATCH_VERTICES);
    scratchIndices_.reserve(3 * SCRATCH_VERTICES);
}

// Four vertices and two triangles that make up an axis-aligned rectangle of one colour, with uv
// that follow its edges within one tile: what a sprite or a UI image of a whole picture is.
bool DrawList::TryRect(const Texture* texture, const DrawVertex* v, const int* idx) {
    for (int i = 0; i < 6; ++i)
        if (idx[i] < 0 || idx[i] > 3) return false;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    if (!(x0 < x1 && y0 < y1) || !std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) ||
        !std::isfinite(y1))
        return false;
    RectQuad q{x0, y0, x1, y1, 0, 0, 0, 0, v[0].color};
    bool seen[4] = {false, false, false, false};  // corners: bit 0 right, bit 1 top
    for (int i = 0; i < 4; ++i) {
        const bool right = v[i].position.x == x1, top = v[i].position.y == y1;
        if ((!right && v[i].position.x != x0) || (!top && v[i].position.y != y0)) return false;
        const int corner = (right ? 1 : 0) | (top ? 2 : 0);
        if (seen[corner]) return false;
        seen[corner] = true;
        if (!(v[i].color == q.color)) return false;
        float& u = right ? q.u1 : q.u0;
        float& w = top ? q.v1 : q.v0;
        u = v[i].uv.x;  // checked below: both vertices of an edge must agree
        w = v[i].uv.y;
    }
    // uv must follow the edges: both vertices on one vertical edge share u, both on one
    // horizontal edge share v.
    for (int i = 0; i < 4; ++i) {
        const bool right = v[i].position.x == x1, top = v[i].position.y == y1;
        if (v[i].uv.x != (right ? q.u1 : q.u0) || v[i].uv.y != (top ? q.v1 : q.v0)) return false;
    }
    // The two triangles must cover the rectangle once: their areas add up to it.
    auto area = [&](int a, int b, int c) {
        const Vector2 p = v[a].position, r = v[b].position, t = v[c].position;
        return std::fabs((r.x - p.x) * (t.y - p.y) - (t.x - p.x) * (r.y - p.y)) * 0.5f;
    };
    const float a1 = area(idx[0], idx[1], idx[2]), a2 = area(idx[3], idx[4], idx[5]);
    const float whole = (x1 - x0) * (y1 - y0);
    if (a1 <= 0 || a2 <= 0 || std::fabs(a1 + a2 - whole) > whole * 1e-4f) return false;
    for (float t : {q.u0, q.u1, q.v0, q.v1})
        if (!std::isfinite(t)) return false;
    Flush();
    if (!sink_->SubmitRect(texture, q)) return false;
    ++stats_.drawCalls;
    ++stats_.rects;
    return true;
}

void DrawList::AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                            const int* indices, int indexCount) {
    if (sink_ && vertexCount == 4 && indexCount == 6 && sink_->TakesRects() &&
        TryRect(texture, vertices, indices))
        return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    for (int i = 0; i + 2 < indexCount; i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        AddTriangle(vertices[a], vertices[b], vertices[c]);
    }
}

void DrawList::AddCoat(const Texture* texture, const DrawVertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    if (!sink_ || !sink_->TakesCoats()) {
        AddTriangles(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    Flush();
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
    if (!sink_->SubmitCoat(texture, vertices, vertexCount, indices, indexCount)) ++stats_.rejectedCalls;
}

bool DrawList::RepeatingShift(const DrawVertex* vertices, int count, TileShift& shift) {
    if (count <= 0) return false;
    float uLo = vertices[0].uv.x, uHi = uLo, vLo = vertices[0].uv.y, vHi = vLo;
    for (int i = 1; i < count; ++i) {
        uLo = std::min(uLo, vertices[i].uv.x);
        uHi = std::max(uHi, vertices[i].uv.x);
        vLo = std::min(vLo, vertices[i].uv.y);
        vHi = std::max(vHi, vertices[i].uv.y);
    }
    return RepeatingShift(uLo, uHi, vLo, vHi, shift);
}

bool DrawList::RepeatingShift(float uLo, float uHi, float vLo, float vHi, TileShift& shift) {
    if (!std::isfinite(uLo) || !std::isfinite(uHi) || !std::isfinite(vLo) || !std::isfinite(vHi))
        return false;
    const float tu = TileOf(uLo, uHi), tv = TileOf(vLo, vHi);
    if ((uLo >= tu && uHi <= tu + 1.0f && vLo >= tv && vHi <= tv + 1.0f) ||  // one tile
        uHi - uLo > MAX_TILES_PER_AXIS || vHi - vLo > MAX_TILES_PER_AXIS)    // wild
        shift = {tu, tv, true};
    else
        shift = {std::floor(uLo), std::floor(vLo), false};
    return true;
}

void DrawList::AddQuad(const Texture* texture, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c,
                       const DrawVertex& d) {
    const DrawVertex v[4] = {a, b, c, d};
    static constexpr int idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, v, 4, idx, 6);
}

void DrawList::AddTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    Poly tri;
    tri.v[0] = a;
    tri.v[1] = b;
    tri.v[2] = c;
    tri.n = 3;
    for (int axis = U; axis <= Y; ++axis) {
        float lo, hi;
        Range(tri, axis, lo, hi);
        if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    }
    AddPiece(tri.v, tri.n);
}

void DrawList::AddPiece(const DrawVertex* vertices, int count) {
    Poly p;
    for (int i = 0; i < count && i < MAX_POLY; ++i) p.v[i] = vertices[i];
    p.n = std::min(count, MAX_POLY);
    if (!batchTexture_) {
        Emit(p.v, p.n, 0, 0);
        return;
    }
    TileShift shift;
    RepeatingShift(p.v, p.n, shift);  // finite: AddTriangle has seen to it
    // Within one tile (shifted only), wild tiling (wrapped whole) or a sink that repeats.
    if (shift.clamp || (sink_ && sink_->RepeatsTextures())) {
        Emit(p.v, p.n, shift.u, shift.v, shift.clamp);
        return;
    }
    Slice(p, U, 1.0f, [&](const Poly& column) {
        Slice(column, V, 1.0f, [&](const Poly& cell) {
            float a0, a1, b0, b1;
            Range(cell, U, a0, a1);
            Range(cell, V, b0, b1);
            Emit(cell.v, cell.n, TileOf(a0, a1), TileOf(b0, b1));
        });
    });
}

void DrawList::Emit(const DrawVertex* poly, int count, float tileU, float tileV, bool clamp) {
    if (batchVertices_.size() + static_cast<size_t>(count) > BATCH_VERTICES ||
        batchIndices_.size() + 3 * static_cast<size_t>(count) > BATCH_INDICES)
        Flush();
    const int base = static_cast<int>(batchVertices_.size());
    for (int i = 0; i < count; ++i) {
        DrawVertex v = poly[i];
        if (batchTexture_) {
            v.uv.x = clamp ? Mathf::Clamp01(v.uv.x - tileU) : v.uv.x - tileU;
            v.uv.y = clamp ? Mathf::Clamp01(v.uv.y - tileV) : v.uv.y - tileV;
        } else {
            v.uv = {0, 0};
        }
        batchVertices_.push_back(v);
    }
    for (int i = 1; i + 1 < count; ++i) {
        batchIndices_.push_back(base);
        batchIndices_.push_back(base + i);
        batchIndices_.push_back(base + i + 1);
    }
    stats_.triangles += count - 2;
}

void DrawList::Flush() {
    if (!batchIndices_.empty() && sink_) {
        ++stats_.drawCalls;
        if (!sink_->Submit(batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size())))
            ++stats_.rejectedCalls;
    }
    batchVertices_.clear();
    batchIndices_.clear();
}

}  // namespace engine
