/*
 * Fires the animator's throw trigger, or does nothing without an animator.
 */
#include "src/actors/bad_character.hpp"

#include "engine/animation/animator.hpp"

namespace game {

void BadCharacter::ThrowHeart() {
    if (animator) animator->SetTrigger("THROW_HEART");
}

}  // namespace game
