#pragma once
// A circle in the object's plane; non-uniform scale stretches it by the larger factor.
#include "engine/physics/collider.hpp"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

protected:
    void BuildPieces(const physics_geometry::Affine2& toBody,
                     physics_geometry::ShapePieces& out) const override;

private:
    float radius_ = 0.5f;
    Vector2 offset_;
};

}  // namespace engine
