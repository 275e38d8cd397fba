/*
 * Turns a list of points into a projected ribbon of triangles. A first pass measures the whole
 * length, so that the second can place each kept point as a fraction of it for width, colour and
 * u. Vertices and indices gather in the list's scratch buffers and are handed over by one
 * AddTriangles call at the end, so a point that fails to project drops the whole ribbon, not part
 * of it.
 */
#pragma once
// Template body of AppendLineStrip (line_strip.hpp).
#include <cmath>

namespace engine {

template <class ShadeFn, class UvFn>
void AppendLineStrip(DrawList& list, const CameraProjection& view, const Texture* texture,
                     const Vector3* points, int count, const LineStripStyle& style, ShadeFn&& shade,
                     UvFn&& uv) {
    if (count < 2) return;
    float total = 0;
    for (int i = 1; i < count; ++i) total += (points[i] - points[i - 1]).Magnitude();
    if (total < 1e-5f) return;

    auto& verts = list.scratchVertices();
    auto& idx = list.scratchIndices();
    verts.clear();
    idx.clear();
    float run = 0;
    Vector3 prevDir{1, 0, 0};
    int kept = 0;
    int last = 0;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Measured from the last kept point, not the previous one, so a run of tiny steps adds
            // up until it is far enough to count.
            const float seg = (points[i] - points[last]).Magnitude();
            if (seg < 1e-5f) continue;
            run += seg;
        }
        // Direction: the mean of the incoming and outgoing segments.
        Vector3 in = i > 0 ? (points[i] - points[last]).Normalized() : Vector3{};
        Vector3 out{};
        for (int j = i + 1; j < count; ++j) {
            if ((points[j] - points[i]).Magnitude() >= 1e-5f) {
                out = (points[j] - points[i]).Normalized();
                break;
            }
        }
        Vector3 dir = (in + out).Normalized();
        // Where the line doubles straight back the two directions cancel out; the outgoing one
        // then keeps the ribbon from collapsing to no width.
        if (dir.SqrMagnitude() == 0)
            dir = out.SqrMagnitude() > 0 ? out : (in.SqrMagnitude() > 0 ? in : prevDir);
        prevDir = dir;
        const float t = run / total;
        const float half = 0.5f * (style.startWidth + (style.endWidth - style.startWidth) * t);
        const Vector3 normal{-dir.y * half, dir.x * half, 0};
        const Color c = Color::Lerp(style.startColor, style.endColor, t);
        const float u = style.tileByLength ? run : t;
        const Vector3 right = points[i] - normal, left = points[i] + normal;
        DrawVertex a, b;
        if (!view.Project(right, a.position) || !view.Project(left, b.position)) return;
        a.color = shade(c, right);
        b.color = shade(c, left);
        a.uv = uv(Vector2{u, 0});
        b.uv = uv(Vector2{u, 1});
        verts.push_back(a);
        verts.push_back(b);
        if (kept > 0) {
            // The second kept point has base 0 and gives triangles 0, 2, 1 and 1, 2, 3. Counting
            // kept points instead of i keeps the indices right after a skip.
            const int base = 2 * (kept - 1);
            idx.insert(idx.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
        ++kept;
        last = i;
    }
    list.AddTriangles(texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
                      static_cast<int>(idx.size()));
}

}  // namespace engine
