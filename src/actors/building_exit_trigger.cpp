/*
 * Switches the linked buildings' colliders on, then deactivates its own object so it fires only
 * once.
 */
#include "src/actors/building_exit_trigger.hpp"

#include "engine/core/game_object.hpp"
#include "src/actors/buildings_controller.hpp"

namespace game {

void BuildingExitTrigger::OnTriggerEnter(engine::Collider&) {
    if (buildingsController) buildingsController->EnableColliders();
    gameObject().SetActive(false);
}

}  // namespace game
