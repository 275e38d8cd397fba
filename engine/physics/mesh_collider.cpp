/*
 * Setting or clearing the mesh only replaces the stored local outline and calls ShapeChanged;
 * BuildPieces maps each loop into the body's frame, so an empty outline adds no pieces.
 */
#include "engine/physics/mesh_collider.hpp"

namespace engine {

void MeshCollider::SetSharedMesh(const Mesh& mesh) {
    physics_geometry::ChainOutline(mesh, physics_geometry::CHAIN_TOLERANCE, outline_);
    ShapeChanged();
}

void MeshCollider::ClearSharedMesh() {
    outline_.clear();
    ShapeChanged();
}

void MeshCollider::BuildPieces(const physics_geometry::Affine2& toBody,
                               physics_geometry::ShapePieces& out) const {
    for (const auto& loop : outline_) physics_geometry::AddLoop(loop, toBody, out);
}

}  // namespace engine
