/*
 * Each step turns the timer into a ratio and places the object between the two ends; skipping goes
 * straight to the end.
 */
#include "src/animation/animated_action_position.hpp"

#include "src/animation/elapsed_ratio.hpp"

namespace game {

AnimatedActionPosition::AnimatedActionPosition(engine::Transform& target_, engine::Vector3 srcPosition_,
                                               engine::Vector3 dstPosition_, float animationTime_,
                                               float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr),
      target(&target_.gameObject()),
      srcPosition(srcPosition_),
      dstPosition(dstPosition_),
      animationTime(animationTime_) {}

void AnimatedActionPosition::Apply(engine::Vector3 p) {
    // Without a target nothing moves, but the timer still runs and the action ends on time.
    if (engine::GameObject* go = target.get()) go->transform().localPosition = p;
}

void AnimatedActionPosition::UpdateStateNow(float deltaTime) {
    // Read before the timer advances: with animationTime 1 and steps of 0.5 the ratios are 0, 0.5
    // and 1, so the third step finishes.
    const float r = ElapsedRatio(currentTimer, animationTime);
    currentTimer += deltaTime;
    Apply(engine::Vector3::Lerp(srcPosition, dstPosition, engine::Mathf::Clamp01(r)));
    if (r >= 1) FinishAnimation();
}

void AnimatedActionPosition::Skip() {
    currentTimer = animationTime;
    Apply(dstPosition);
    FinishAnimation();
}

}  // namespace game
