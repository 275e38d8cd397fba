/*
 * Fires the throw trigger, or does nothing without an animator.
 */
#include "src/actors/src_character.hpp"

#include "engine/animation/animator.hpp"

namespace game {

void SrcCharacter::ThrowHeart() {
    if (animator) animator->SetTrigger("THROW_HEART");
}

}  // namespace game
