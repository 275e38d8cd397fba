/*
 * Maps an outline, shifted by its offset, into the body's frame and hands it over for splitting;
 * both setters call ShapeChanged after storing the new value.
 */
#include "engine/physics/polygon_collider.hpp"

#include <vector>

namespace engine {

using physics_geometry::Affine2;
using physics_geometry::ShapePieces;

void PolygonCollider::SetPoints(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void PolygonCollider::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void PolygonCollider::BuildPieces(const Affine2& toBody, ShapePieces& out) const {
    std::vector<Vector2> mapped;
    mapped.reserve(points_.size());
    // The offset is added before the transform, so toBody acts on it too.
    for (Vector2 p : points_) mapped.push_back(toBody.Apply(p + offset_));
    physics_geometry::AddPolygon(mapped, out);
}

}  // namespace engine
