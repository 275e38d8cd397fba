/*
 * Turns an animator's progress into the end of an action. The constructors differ only in whether
 * they pass on a sound, callbacks or neither, and share Bind for the animator and its hashes. From
 * then on the base class's wait leads to the trigger, and each animating frame polls the animator
 * until the awaited state has played through.
 */
#include "src/animation/animated_action_animator.hpp"

#include <utility>

namespace game {

AnimatedActionAnimator::AnimatedActionAnimator(engine::Animator* animator_, std::string_view animationTrigger,
                                               std::string_view actionState, float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr) {
    Bind(animator_, animationTrigger, actionState);
}

AnimatedActionAnimator::AnimatedActionAnimator(engine::Animator* animator_, std::string_view animationTrigger,
                                               std::string_view actionState, float waitTime_,
                                               AudioFXType sfxType, float timeToSFX)
    : AnimatedAction(waitTime_, sfxType, timeToSFX) {
    Bind(animator_, animationTrigger, actionState);
}

AnimatedActionAnimator::AnimatedActionAnimator(engine::Animator* animator_, std::string_view animationTrigger,
                                               std::string_view actionState, float waitTime_,
                                               std::function<void()> startAction_,
                                               std::function<void()> finishAction_)
    : AnimatedAction(waitTime_, std::move(startAction_), std::move(finishAction_)) {
    Bind(animator_, animationTrigger, actionState);
}

void AnimatedActionAnimator::Bind(engine::Animator* animator_, std::string_view animationTrigger,
                                  std::string_view actionState) {
    animator = animator_;
    // Hashed once here, so the poll in each frame compares integers instead of strings.
    animationTriggerHash = engine::Animator::StringToHash(animationTrigger);
    actionStateHash = engine::Animator::StringToHash(actionState);
    skipTriggerHash = engine::Animator::StringToHash(SKIP_TRIGGER);
}

void AnimatedActionAnimator::InitAction() {
    AnimatedAction::InitAction();
    // This comes before the wait, so the animator is back in its default state while the wait
    // runs, not only when the trigger fires.
    if (engine::Animator* a = animator.get()) a->Rebind();
}

void AnimatedActionAnimator::StartAnimation() {
    AnimatedAction::StartAnimation();
    if (engine::Animator* a = animator.get()) a->SetTrigger(animationTriggerHash);
}

void AnimatedActionAnimator::UpdateStateNow(float) {
    engine::Animator* a = animator.get();
    if (!a) {
        FinishAnimation();
        return;
    }
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // The name must match too: just after the trigger the animator can still be in an earlier
    // state whose own time is already past 1. At exactly 1.0 the action goes on for another frame.
    if (info.shortNameHash == actionStateHash && info.normalizedTime > 1.0f) FinishAnimation();
}

void AnimatedActionAnimator::Skip() {
    if (engine::Animator* a = animator.get()) a->SetTrigger(skipTriggerHash);
    FinishAnimation();
}

}  // namespace game
