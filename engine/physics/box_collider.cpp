/*
 * Turns a box's size and offset into a quad in its body's frame, and flags a rebuild when either
 * is set.
 */
#include "engine/physics/box_collider.hpp"

#include <cmath>
#include <vector>

namespace engine {

using physics_geometry::Affine2;
using physics_geometry::ShapePieces;

void BoxCollider::SetSize(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider::SetOffset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void BoxCollider::BuildPieces(const Affine2& toBody, ShapePieces& out) const {
    // Taking magnitudes keeps the corners in counter-clockwise order, before toBody, even when a
    // size is negative.
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    physics_geometry::AddConvexQuad(
        {toBody.Apply(offset_ + Vector2{-hx, -hy}), toBody.Apply(offset_ + Vector2{hx, -hy}),
         toBody.Apply(offset_ + Vector2{hx, hy}), toBody.Apply(offset_ + Vector2{-hx, hy})},
        out);
}

}  // namespace engine
