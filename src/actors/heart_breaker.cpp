/*
 * Kicks the assigned heart, whatever collider entered.
 */
#include "src/actors/heart_breaker.hpp"

#include "engine/core/game_object.hpp"
#include "src/actors/heart_controller.hpp"

namespace game {

void HeartBreaker::OnTriggerEnter(engine::Collider&) {
    if (!heartController) return;
    // Scale 1 gives -right and scale -1 gives +right.
    const Vector3 dir = transform().right() * -engine::Mathf::Sign(transform().localScale.x);
    heartController->AddImpulse(dir, force);
}

}  // namespace game
