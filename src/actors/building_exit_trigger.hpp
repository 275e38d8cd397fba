#pragma once
// A one-shot volume: the first body through it switches the buildings' colliders on.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class BuildingsController;

class BuildingExitTrigger : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene-authored
    engine::Ref<BuildingsController> buildingsController;
};

}  // namespace game
