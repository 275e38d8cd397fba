#pragma once
// Collides with the outline of a flat triangle mesh (its x and y; z is ignored). The outline is
// taken once, when the mesh is assigned: later edits of the mesh need another SetSharedMesh. Each boundary
// loop becomes one counter-clockwise chain loop, solid from outside: a ribbon is one smooth surface with no
// seams between its quads, so bodies slide along it without catching. Nearly straight runs become single
// edges (within CHAIN_TOLERANCE of the mesh), which keeps building a long chain cheap. Any mesh is accepted;
// degenerate parts are dropped.
#include <vector>

#include "engine/core/mesh.hpp"
#include "engine/physics/collider.hpp"

namespace engine {

class MeshCollider : public Collider {
public:
    void SetSharedMesh(const Mesh& mesh);
    void ClearSharedMesh();
    // The outline loops taken from the mesh and simplified, in local coordinates (before cleaning
    // for the body).
    const std::vector<std::vector<Vector2>>& outline() const { return outline_; }

protected:
    void BuildPieces(const physics_geometry::Affine2& toBody,
                     physics_geometry::ShapePieces& out) const override;

private:
    std::vector<std::vector<Vector2>> outline_;
};

}  // namespace engine
