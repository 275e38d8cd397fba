#pragma once
// Pulses a UI graphic's alpha between opaque white and white at dstAlpha while looping, and fades
// it out over FINAL_FADE_TIME from wherever it is once the loop is switched off. A plain object:
// its owner advances it once per frame.
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

class FadeUILoop {
public:
    static constexpr float FINAL_FADE_TIME = 0.25f;

    engine::Ref<engine::Graphic> graphic;
    engine::Color srcColor = engine::Color::white();
    engine::Color dstColor = engine::Color::white();
    float fadeTime = 0;      // seconds of one half-cycle
    float currentTimer = 0;  // seconds
    bool loop = false;

    void Init(float dstAlpha, float fadeTime, engine::Graphic* graphic);
    void SetLoop(bool loop);
    void UpdateFade(float deltaTime);
};

}  // namespace game
