#pragma once
// Holds the mesh that the object's MeshRenderer draws (and a mesh collider may share).
#include <memory>

#include "engine/core/component.hpp"
#include "engine/core/mesh.hpp"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
