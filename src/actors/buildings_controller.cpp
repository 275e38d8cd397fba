/*
 * Switches a list of colliders on or off together, skipping empty references; a body entering the
 * controller's volume switches them on.
 */
#include "src/actors/buildings_controller.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void BuildingsController::EnableColliders() {
    for (auto& c : colliders)
        if (c) c->SetEnabled(true);
}

void BuildingsController::DisableColliders() {
    for (auto& c : colliders)
        if (c) c->SetEnabled(false);
}

void BuildingsController::OnTriggerEnter(engine::Collider&) {
    EnableColliders();
}

}  // namespace game
