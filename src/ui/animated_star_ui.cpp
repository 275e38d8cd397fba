/*
 * Builds the star's turn-on step, with its trigger, state, wait and delayed sound, for the caller
 * to own; TurnOff takes the star back by rebinding the animator.
 */
#include "src/ui/animated_star_ui.hpp"

#include "src/animation/animated_action_animator.hpp"
#include "src/audio/audio_fx_type.hpp"

namespace game {

std::unique_ptr<AnimatedActionAnimator> AnimatedStarUI::GetTurnOnAnimation(float waitTime) {
    return std::make_unique<AnimatedActionAnimator>(animator.get(), TURN_ON_TRIGGER, TURN_ON_STATE, waitTime,
                                                    AudioFXType::SFX_COLLECT_STAR, TURN_ON_SFX_DELAY);
}

void AnimatedStarUI::TurnOff() {
    if (engine::Animator* a = animator.get()) a->Rebind();
}

}  // namespace game
