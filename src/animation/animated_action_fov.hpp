#pragma once
// Moves a camera's field of view from srcFOV to dstFOV along a curve over animationTime.
#include "engine/animation/animation_curve.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionFOV : public AnimatedAction {
public:
    AnimatedActionFOV(engine::Camera* camera, float srcFOV, float dstFOV, engine::AnimationCurve curve,
                      float animationTime, float waitTime);

    engine::Ref<engine::Camera> camera;
    float srcFOV = 0;  // degrees
    float dstFOV = 0;
    engine::AnimationCurve curve;
    float animationTime = 0;  // seconds
    float currentTimer = 0;   // seconds

    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;

private:
    void Apply(float e);
};

}  // namespace game
