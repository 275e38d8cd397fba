/*
 * Keeps a time-limited list of the object's past positions and turns it into a line strip:
 * LateUpdate expires and adds points, and Draw reverses them into a scratch strip.
 */
#include "engine/render/trail_renderer.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/line_strip.hpp"

namespace engine {

void TrailRenderer::Awake() {
    points_.reserve(128);
    strip_.reserve(129);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::time();
    // Points are appended as they are born, so the first live one ends the expired run; with
    // `time` at 0.5, a point exactly 0.5 seconds old goes.
    const auto firstAlive =
        std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.birth < time; });
    points_.erase(points_.begin(), firstAlive);
    if (!emitting) return;
    const Vector3 here = transform().position();
    if (points_.empty() || (here - points_.back().position).Magnitude() >= minVertexDistance)
        points_.push_back({here, now});
    strip_.reserve(points_.capacity() + 1);  // here rather than in Draw, which should not allocate
}

void TrailRenderer::Draw(DrawList& list, const CameraProjection& view) {
    strip_.clear();
    // The live position leads, so the ribbon reaches the object even before it has moved
    // minVertexDistance.
    if (emitting) strip_.push_back(transform().position());
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) strip_.push_back(it->position);
    if (strip_.size() < 2) return;
    const Shading sh = PrepareShading(nullptr);
    LineStripStyle style{startWidth, endWidth, startColor, endColor, false};
    AppendLineStrip(
        list, view, sh.texture, strip_.data(), static_cast<int>(strip_.size()), style,
        [&](Color c, Vector3 w) { return Shade(sh, c, w); }, [&](Vector2 uv) { return TextureUv(sh, uv); });
}

}  // namespace engine
