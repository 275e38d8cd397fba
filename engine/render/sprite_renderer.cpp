/*
 * Builds a sprite as a grid of corners around its pivot, projects and shades each corner, and adds
 * the grid to the draw list in one call. The material decides how fine the grid is.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"

namespace engine {

namespace {
// A radial tint varies inside the quad, and colours are only interpolated between corners.
constexpr int RADIAL_GRID = 8;
}  // namespace

Vector2 SpriteRenderer::drawnSize() const {
    // Both sides must be positive: (2, 0) falls back to the sprite's own size.
    if (size.x > 0 && size.y > 0) return size;
    return sprite.sizeInUnits();
}

void SpriteRenderer::Draw(DrawList& list, const CameraProjection& view) {
    if (!sprite || !sprite.texture()) return;
    const Vector2 sz = drawnSize();
    const Vector2 pivot = sprite.pivot();
    const float x0 = -pivot.x * sz.x, y0 = -pivot.y * sz.y;
    const Shading sh = PrepareShading(sprite.texture().get());
    // A plain sprite needs 4 vertices; a radial one uses 9 x 9 = 81 and 128 triangles.
    const int n = sh.radial ? RADIAL_GRID : 1;

    auto& verts = list.scratchVertices();
    auto& idx = list.scratchIndices();
    // The scratch buffers belong to the list and may hold an earlier draw's data.
    verts.clear();
    idx.clear();
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const float fx = static_cast<float>(i) / n, fy = static_cast<float>(j) / n;
            const Vector3 world = transform().TransformPoint({x0 + fx * sz.x, y0 + fy * sz.y, 0});
            DrawVertex v;
            // One corner that cannot be projected drops the whole sprite; nothing has reached the
            // list yet, so no partial shape is left.
            if (!view.Project(world, v.position)) return;
            v.color = Shade(sh, color, world);
            const float u = flipX ? 1 - fx : fx;
            const float t = flipY ? fy : 1 - fy;  // texture rows run from the top
            v.uv = {u * sh.uvScale.x + sh.uvOffset.x, t * sh.uvScale.y + sh.uvOffset.y};
            verts.push_back(v);
        }
    }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // With n = 1 the corners are a = 0, b = 1, c = 3, d = 2, giving triangles 0-1-3 and
            // 0-3-2.
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            idx.insert(idx.end(), {a, b, c, a, c, d});
        }
    list.AddTriangles(sh.texture, verts.data(), static_cast<int>(verts.size()), idx.data(),
                      static_cast<int>(idx.size()));
}

}  // namespace engine
