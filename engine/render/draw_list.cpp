#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A convex piece of a triangle while it is being cut along tile lines. A triangle cut by one
// column and one row band has at most 7 corners.
constexpr int MAX_POLY = 12;
struct Poly {
    DrawVertex v[MAX_POLY];
    int n = 0;
};

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            Color::Lerp(a.color, b.color, t),
            {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
}

float Coord(const DrawVertex& v, int axis) { return axis == 0 ? v.uv.x : v.uv.y; }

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
            DrawVertex cut = Lerp(a, b, da / (da - db));
            (axis == 0 ? cut.uv.x : cut.uv.y) = k;  // exactly on the line, whatever the rounding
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

// The tile a piece lies in, taken at its middle so that rounding at its edges cannot move it.
float TileOf(float lo, float hi) { return std::floor((lo + hi) * 0.5f); }

}  // namespace

void DrawList::AddTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                            int indexCount) {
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
    if (!batchTexture_) {
        Emit(tri.v, 3, 0, 0);
        return;
    }
    float u0, u1, v0, v1;
    Range(tri, 0, u0, u1);
    Range(tri, 1, v0, v1);
    if (!std::isfinite(u0) || !std::isfinite(u1) || !std::isfinite(v0) || !std::isfinite(v1)) return;
    const float tu = TileOf(u0, u1), tv = TileOf(v0, v1);
    if (u0 >= tu && u1 <= tu + 1.0f && v0 >= tv && v1 <= tv + 1.0f) {  // one tile: shift only
        Emit(tri.v, 3, tu, tv);
        return;
    }
    if (u1 - u0 > MAX_TILES_PER_AXIS || v1 - v0 > MAX_TILES_PER_AXIS) {
        Emit(tri.v, 3, tu, tv);  // clamped in Emit
        return;
    }
    // Columns first, then rows within each column.
    Poly rest = tri, column, next, cell, rowRest, rowNext;
    for (float k = std::floor(u0) + 1.0f;; k += 1.0f) {
        const bool last = k >= u1;
        if (last) {
            column = rest;
        } else {
            Split(rest, 0, k, column, next);
            rest = next;
        }
        if (column.n >= 3) {
            float cu0, cu1, cv0, cv1;
            Range(column, 0, cu0, cu1);
            Range(column, 1, cv0, cv1);
            const float colTile = TileOf(cu0, cu1);
            rowRest = column;
            for (float r = std::floor(cv0) + 1.0f;; r += 1.0f) {
                const bool lastRow = r >= cv1;
                if (lastRow) {
                    cell = rowRest;
                } else {
                    Split(rowRest, 1, r, cell, rowNext);
                    rowRest = rowNext;
                }
                if (cell.n >= 3) {
                    float a0, a1;
                    Range(cell, 1, a0, a1);
                    Emit(cell.v, cell.n, colTile, TileOf(a0, a1));
                }
                if (lastRow || rowRest.n < 3) break;
            }
        }
        if (last || rest.n < 3) break;
    }
}

void DrawList::Emit(const DrawVertex* poly, int count, float tileU, float tileV) {
    const int base = static_cast<int>(batchVertices_.size());
    for (int i = 0; i < count; ++i) {
        DrawVertex v = poly[i];
        if (batchTexture_) {
            v.uv.x = Mathf::Clamp01(v.uv.x - tileU);
            v.uv.y = Mathf::Clamp01(v.uv.y - tileV);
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
