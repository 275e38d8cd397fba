/*
 * Each Update blends from scaleSrc to scaleDst, and at the end of a half-cycle the two trade
 * places, so the same code drives both swelling and shrinking.
 */
#include "src/animation/fx_scale.hpp"

#include <utility>

#include "src/animation/elapsed_ratio.hpp"

namespace game {

void FX_Scale::Init(float animationTime_, engine::Vector3 scaleSrc_, engine::Vector3 scaleDst_) {
    currentTimer = 0;
    animationTime = animationTime_;
    scaleSrc = scaleSrc_;
    scaleDst = scaleDst_;
    minScale = currentScale = scaleSrc;
    animating = false;
    startFinishing = false;
}

void FX_Scale::StopAnimation() {
    startFinishing = true;
    currentScale = minScale;
}

void FX_Scale::Update(float deltaTime) {
    if (!animating) return;
    // Taken before this frame's delta is added, so the full end scale is shown before the
    // direction turns.
    const float r = ElapsedRatio(currentTimer, animationTime);
    currentTimer += deltaTime;
    currentScale = engine::Vector3::Lerp(scaleSrc, scaleDst, engine::Mathf::Clamp01(r));
    if (r >= 1) {
        // The half-cycle just ended at the smaller end.
        if (startFinishing && scaleSrc.x >= scaleDst.x) animating = false;
        currentTimer = 0;
        // Also done on the stopping step, which leaves the smaller scale as scaleSrc.
        std::swap(scaleSrc, scaleDst);
    }
}

}  // namespace game
