#pragma once
// An axis-aligned box in the object's plane (rotated and scaled with the object).
#include "engine/physics/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

protected:
    void BuildPieces(const physics_geometry::Affine2& toBody,
                     physics_geometry::ShapePieces& out) const override;

private:
    Vector2 size_{1, 1};
    Vector2 offset_;
};

}  // namespace engine
