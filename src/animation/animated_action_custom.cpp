/*
 * Adds two optional callbacks around the base start and finish, each given the action itself.
 */
#include "src/animation/animated_action_custom.hpp"

#include <utility>

namespace game {

AnimatedActionCustom::AnimatedActionCustom(AnimatedActionCustomCallback startAnimationAction_,
                                           AnimatedActionCustomCallback finishAnimationAction_,
                                           float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr),
      startAnimationAction(std::move(startAnimationAction_)),
      finishAnimationAction(std::move(finishAnimationAction_)) {}

void AnimatedActionCustom::StartAnimation() {
    AnimatedAction::StartAnimation();
    // Runs after the base start, so a callback may call FinishAnimation at once. Calling a copy
    // lets it replace the stored function while running.
    if (auto action = startAnimationAction) action(*this);
}

void AnimatedActionCustom::FinishAnimation() {
    AnimatedAction::FinishAnimation();
    if (auto action = finishAnimationAction) action(*this);
}

}  // namespace game
