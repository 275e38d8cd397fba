#pragma once
// A scale pulsing between scaleSrc and scaleDst, one half-cycle per animationTime. A plain object:
// its owner advances it once per frame and applies GetCurrentScale to what it scales. After
// StopAnimation it runs on to the end of the next half-cycle that ends at the smaller x scale and
// stops there, so the pulse never freezes mid-swell.
#include "engine/core/math.hpp"

namespace game {

class FX_Scale {
public:
    float currentTimer = 0;   // seconds
    float animationTime = 0;  // seconds of one half-cycle
    engine::Vector3 minScale = engine::Vector3::one();
    engine::Vector3 scaleSrc = engine::Vector3::one();
    engine::Vector3 scaleDst = engine::Vector3::one();
    engine::Vector3 currentScale = engine::Vector3::one();
    bool animating = false;
    bool startFinishing = false;

    void Init(float animationTime, engine::Vector3 scaleSrc, engine::Vector3 scaleDst);
    void StartAnimation() { animating = true; }
    // The current scale reads minScale until the next Update.
    void StopAnimation();
    void Update(float deltaTime);
    engine::Vector3 GetCurrentScale() const { return currentScale; }
    bool IsAnimating() const { return animating; }
};

}  // namespace game
