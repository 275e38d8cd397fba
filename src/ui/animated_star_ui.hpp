#pragma once
// A star of the win screen: its animator pops it from unlit to lit.
#include <memory>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace game {

class AnimatedActionAnimator;

class AnimatedStarUI : public engine::Component {
public:
    static constexpr const char* TURN_ON_TRIGGER = "TURN_ON";
    static constexpr const char* TURN_ON_STATE = "StarUI_On";
    static constexpr float TURN_ON_SFX_DELAY = 0.25f;  // seconds after the pop starts

    // The star's turn-on step of a sequence, with its sound.
    std::unique_ptr<AnimatedActionAnimator> GetTurnOnAnimation(float waitTime);
    // Back to the animator's initial state: the star shows unlit.
    void TurnOff();

    engine::Ref<engine::Animator> animator;
};

}  // namespace game
