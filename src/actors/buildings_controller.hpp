#pragma once
// The level's buildings: their colliders switch on once any body enters the controller's own
// volume or one of the exit triggers, and stay on.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class BuildingsController : public engine::Component {
public:
    // Called at level start; the colliders keep the state the scene gave them.
    void Init() {}
    void EnableColliders();
    void DisableColliders();
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene-authored
    std::vector<engine::Ref<engine::Collider>> colliders;
};

}  // namespace game
