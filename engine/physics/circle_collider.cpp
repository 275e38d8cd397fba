/*
 * Supplies a circle's centre and radius in its body's frame, and flags a rebuild when either is
 * set.
 */
#include "engine/physics/circle_collider.hpp"

#include <cmath>

namespace engine {

using physics_geometry::Affine2;
using physics_geometry::ShapePieces;

void CircleCollider::SetRadius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CircleCollider::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void CircleCollider::BuildPieces(const Affine2& toBody, ShapePieces& out) const {
    // A negative radius counts as its magnitude.
    physics_geometry::AddCircle(toBody.Apply(offset_), std::fabs(radius_) * toBody.MaxScale(), out);
}

}  // namespace engine
