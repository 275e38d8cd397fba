#include "engine/render/line_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/render/line_strip.hpp"

namespace engine {

// Room is made when positions are set, as generously as the caller's own list has, so that
// drawing never allocates and a caller that reserves ahead keeps every frame free of allocations.
void LineRenderer::Reserve(size_t count) {
    positions_.reserve(count);
    if (!useWorldSpace) world_.reserve(count);
}

void LineRenderer::SetPositionCount(int count) {
    Reserve(count > 0 ? static_cast<size_t>(count) : 0);
    positions_.resize(count > 0 ? static_cast<size_t>(count) : 0);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    Reserve(positions.capacity());
    positions_.assign(positions.begin(), positions.end());
}

void LineRenderer::Draw(DrawList& list, const CameraProjection& view) {
    if (positions_.size() < 2) return;
    const Vector3* pts = positions_.data();
    if (!useWorldSpace) {
        world_.reserve(positions_.capacity());
        world_.clear();
        for (const Vector3& p : positions_) world_.push_back(transform().TransformPoint(p));
        pts = world_.data();
    }
    const Shading sh = PrepareShading(nullptr);
    LineStripStyle style{startWidth, endWidth, startColor, endColor, textureMode == TextureMode::Tile};
    AppendLineStrip(
        list, view, sh.texture, pts, positionCount(), style,
        [&](Color c, Vector3 w) { return Shade(sh, c, w); }, [&](Vector2 uv) { return TextureUv(sh, uv); });
}

}  // namespace engine
