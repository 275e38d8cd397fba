#pragma once
// Triangle mesh data shared by mesh renderers and mesh colliders. Vertices are in the owner's
// local space; uv follows the host-engine convention (v = 0 at the bottom of the texture).
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector2> uv;     // one per vertex, or empty

    void Clear() {
        vertices.clear();
        triangles.clear();
        uv.clear();
    }
};

}  // namespace engine
