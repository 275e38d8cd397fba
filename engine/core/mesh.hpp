#pragma once
// Plain triangle mesh shared by mesh renderers and mesh colliders. Vertices are in the owning
// object's local space; triangles index into vertices, three per triangle; uv is either empty or
// one coordinate per vertex.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uv;

    void Clear() {
        vertices.clear();
        triangles.clear();
        uv.clear();
    }
};

}  // namespace engine
