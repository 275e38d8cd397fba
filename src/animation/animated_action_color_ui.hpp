#pragma once
// Colours a UI graphic from srcColor to dstColor along a curve over animationTime. It finishes
// when the curve's value reaches 1, not when the time runs out: a curve that never reaches 1 holds
// the sequence until it is skipped.
#include "engine/animation/animation_curve.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"
#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionColorUI : public AnimatedAction {
public:
    AnimatedActionColorUI(engine::Color srcColor, engine::Color dstColor,
                          engine::AnimationCurve animationCurve, float animationTime,
                          engine::Graphic* graphic, float waitTime);

    engine::Color srcColor;
    engine::Color dstColor;
    engine::AnimationCurve animationCurve;
    float animationTime = 0;  // seconds
    float currentTimer = 0;   // seconds
    engine::Ref<engine::Graphic> graphic;

    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;
};

}  // namespace game
