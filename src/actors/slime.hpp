#pragma once
// Keeps its material's "_Center" on the slime, so the shading follows it around.
#include <memory>

#include "engine/core/component.hpp"

namespace engine {
class Material;
}

namespace game {

class Slime : public engine::Component {
public:
    void Update() override;

    // Scene-authored
    std::shared_ptr<engine::Material> material;
};

}  // namespace game
