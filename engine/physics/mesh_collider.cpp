#include "engine/physics/mesh_collider.hpp"

#include <algorithm>
#include <vector>

namespace engine {

using physics_geometry::Affine2;
using physics_geometry::ShapePieces;

void MeshCollider::SetSharedMesh(const Mesh& mesh) {
    outline_ = physics_geometry::MeshOutline(mesh);
    ShapeChanged();
}

void MeshCollider::ClearSharedMesh() {
    outline_.clear();
    ShapeChanged();
}

void MeshCollider::BuildPieces(const Affine2& toBody, ShapePieces& out) const {
    const bool mirrored = toBody.Determinant() < 0;  // a mirror turns counter-clockwise loops around
    for (const auto& loop : outline_) {
        std::vector<Vector2> mapped;
        mapped.reserve(loop.size());
        for (Vector2 p : loop) mapped.push_back(toBody.Apply(p));
        if (mirrored) std::reverse(mapped.begin(), mapped.end());
        physics_geometry::AddLoop(std::move(mapped), out);
    }
}

}  // namespace engine
