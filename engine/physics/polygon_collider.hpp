#pragma once
// A solid polygon of any number of corners and either winding, in the object's plane. Concave
// outlines are split into convex pieces; a self-crossing one becomes (partly) its convex hull.
#include <vector>

#include "engine/physics/collider.hpp"

namespace engine {

class PolygonCollider : public Collider {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> value);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 value);

protected:
    void BuildPieces(const physics_geometry::Affine2& toBody,
                     physics_geometry::ShapePieces& out) const override;

private:
    std::vector<Vector2> points_;
    Vector2 offset_;
};

}  // namespace engine
