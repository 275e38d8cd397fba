/*
 * Sets a camera's field of view from the curve on each step and ends on elapsed time, whatever
 * value the curve has reached.
 */
#include "src/animation/animated_action_fov.hpp"

#include <utility>

#include "engine/core/math.hpp"
#include "src/animation/elapsed_ratio.hpp"

namespace game {

AnimatedActionFOV::AnimatedActionFOV(engine::Camera* camera_, float srcFOV_, float dstFOV_,
                                     engine::AnimationCurve curve_, float animationTime_, float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr),
      camera(camera_),
      srcFOV(srcFOV_),
      dstFOV(dstFOV_),
      curve(std::move(curve_)),
      animationTime(animationTime_) {}

void AnimatedActionFOV::Apply(float e) {
    if (engine::Camera* c = camera.get()) c->fieldOfView = engine::Mathf::Lerp(srcFOV, dstFOV, e);
}

void AnimatedActionFOV::UpdateStateNow(float deltaTime) {
    const float r = ElapsedRatio(currentTimer, animationTime);
    currentTimer += deltaTime;
    Apply(curve.Evaluate(r));
    if (r >= 1) FinishAnimation();
}

void AnimatedActionFOV::Skip() {
    currentTimer = animationTime;
    // Uses the curve's own end, as the last normal step does, not dstFOV: from 60 to 40 with a
    // curve ending at 0.9, both give 42.
    Apply(curve.Evaluate(1));
    FinishAnimation();
}

}  // namespace game
