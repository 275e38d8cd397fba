/*
 * Passes a good heart's touch to the level controller along with the character touched; the failed
 * reaction is a separate call that only fires an animator trigger.
 */
#include "src/actors/wrong_character.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "src/actors/heart_controller.hpp"

namespace game {

void WrongCharacter::LevelFailed() {
    if (animator) animator->SetTrigger("LEVEL_FAILED");
}

void WrongCharacter::OnTriggerEnter(engine::Collider& other) {
    // The collider that touched may sit on a child of the heart.
    auto* heart = other.gameObject().GetComponentInParent<HeartController>();
    if (heart && !heart->isBad && levelController) levelController->LevelFailedWrongCharacter(this);
}

}  // namespace game
