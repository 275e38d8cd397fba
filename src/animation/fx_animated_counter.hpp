#pragma once
// A number counting from counterSrc to counterDst over animationTime (a score, a star total).
// A plain object: its owner advances it once per frame after StartAnimation. It reports
// counterSrc on its first step and counterDst on the step that reaches animationTime, and
// finishes (calling animationFinishedAction) on the step after. Skip jumps to the end without
// the action.
#include <cstdint>
#include <functional>

namespace game {

class FX_AnimatedCounter {
public:
    float currentTimer = 0;   // seconds
    float animationTime = 0;  // seconds
    float counterDst = 0;
    float counterSrc = 0;
    float currentCounter = 0;
    bool animating = false;
    std::function<void()> animationFinishedAction;

    void Init(float animationTime, float counterSrc, float counterDst,
              std::function<void()> animationFinishedAction);
    void StartAnimation() { animating = true; }
    void UpdateState(float deltaTime);
    void Skip();
    // Truncated toward zero (37.9 shows 37: a count shows what has fully arrived).
    std::int32_t GetCurrentCounter() const;
    bool IsAnimating() const { return animating; }
};

}  // namespace game
