#pragma once
// Counts a label up (or down) from counterSrc to counterDst over animationTime, through its own
// FX_AnimatedCounter, showing each whole value with `numberFormat` (number_format.hpp). It finishes
// the step after the counter reaches counterDst, when the counter's own action has run.
#include <functional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/ui/text.hpp"
#include "src/animation/animated_action.hpp"
#include "src/animation/fx_animated_counter.hpp"

namespace game {

class AnimatedActionCounterUI : public AnimatedAction {
public:
    AnimatedActionCounterUI(engine::Text* lbCounter, std::string numberFormat, float animationTime,
                            float counterSrc, float counterDst, std::function<void()> animationFinishedAction,
                            float waitTime, AudioFXType sfxType, float timeToSFX);

    engine::Ref<engine::Text> lbCounter;
    std::string numberFormat;
    FX_AnimatedCounter counter;

    void StartAnimation() override;
    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;

private:
    void ShowCounter();
};

}  // namespace game
