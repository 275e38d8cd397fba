/*
 * Runs a number from counterSrc to counterDst and offers it as an integer. Init leaves it idle,
 * and UpdateState does nothing until `animating` is set.
 */
#include "src/animation/fx_animated_counter.hpp"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/math.hpp"
#include "src/animation/elapsed_ratio.hpp"

namespace game {

void FX_AnimatedCounter::Init(float animationTime_, float counterSrc_, float counterDst_,
                              std::function<void()> animationFinishedAction_) {
    currentTimer = 0;
    animationTime = animationTime_;
    counterSrc = counterSrc_;
    counterDst = counterDst_;
    animationFinishedAction = std::move(animationFinishedAction_);
    currentCounter = counterSrc;
    animating = false;
}

void FX_AnimatedCounter::UpdateState(float deltaTime) {
    if (!animating) return;
    const float r = ElapsedRatio(currentTimer, animationTime);
    currentTimer += deltaTime;
    currentCounter = engine::Mathf::Lerp(counterSrc, counterDst, r);
    if (r > 1) {
        // Cleared first so the action can restart the counter.
        animating = false;
        if (auto action = animationFinishedAction) action();
    }
}

void FX_AnimatedCounter::Skip() {
    // The finish action is not called here, and later updates will not call it either.
    animating = false;
    currentTimer = animationTime;
    currentCounter = counterDst;
}

std::int32_t FX_AnimatedCounter::GetCurrentCounter() const {
    // Kept inside the integer range: converting a float beyond it is undefined.
    constexpr float LIMIT = 2147483520.0f;  // the largest float below 2^31
    // The negated test also catches NaN, which compares false and so returns the maximum.
    if (!(std::fabs(currentCounter) <= LIMIT)) return currentCounter < 0 ? -2147483647 - 1 : 2147483647;
    // Drops the fraction towards zero: 9.9 gives 9 and -9.9 gives -9, so a rising count shows its
    // target only on reaching it.
    return static_cast<std::int32_t>(currentCounter);
}

}  // namespace game
