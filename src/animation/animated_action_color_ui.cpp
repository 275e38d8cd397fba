/*
 * Blends a graphic's colour by the curve's value, which also decides the end. A graphic that is
 * gone doesn't stop the timing.
 */
#include "src/animation/animated_action_color_ui.hpp"

#include <utility>

#include "src/animation/elapsed_ratio.hpp"

namespace game {

AnimatedActionColorUI::AnimatedActionColorUI(engine::Color srcColor_, engine::Color dstColor_,
                                             engine::AnimationCurve animationCurve_, float animationTime_,
                                             engine::Graphic* graphic_, float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr),
      srcColor(srcColor_),
      dstColor(dstColor_),
      animationCurve(std::move(animationCurve_)),
      animationTime(animationTime_),
      graphic(graphic_) {}

void AnimatedActionColorUI::UpdateStateNow(float deltaTime) {
    // Read before the timer moves, so the first frame shows the curve's start: with a time of 1
    // and frames of 0.25, the timer reads 0, 0.25, 0.5, 0.75, then 1.
    const float e = animationCurve.Evaluate(ElapsedRatio(currentTimer, animationTime));
    currentTimer += deltaTime;
    // The clamp keeps a curve that dips below 0 or passes 1 within the two colours.
    if (engine::Graphic* g = graphic.get())
        g->color = engine::Color::Lerp(srcColor, dstColor, engine::Mathf::Clamp01(e));
    if (e >= 1) FinishAnimation();
}

void AnimatedActionColorUI::Skip() {
    currentTimer = animationTime;
    if (engine::Graphic* g = graphic.get()) g->color = dstColor;
    FinishAnimation();
}

}  // namespace game
