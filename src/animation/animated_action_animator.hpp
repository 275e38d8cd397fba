#pragma once
// Fires a trigger on an animator at the start and finishes once the animator's layer 0 has played
// the state `actionState` through once (normalized time above 1). Skip fires "SKIP", which the
// game's animators use to jump to the end pose, and finishes. Becoming current rebinds the
// animator to its default state. An animator that is gone has nothing to wait for: the action
// finishes.
#include <functional>
#include <string_view>

#include "engine/animation/animator.hpp"
#include "engine/core/object.hpp"
#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionAnimator : public AnimatedAction {
public:
    static constexpr std::string_view SKIP_TRIGGER = "SKIP";

    AnimatedActionAnimator(engine::Animator* animator, std::string_view animationTrigger,
                           std::string_view actionState, float waitTime);
    AnimatedActionAnimator(engine::Animator* animator, std::string_view animationTrigger,
                           std::string_view actionState, float waitTime, AudioFXType sfxType,
                           float timeToSFX);
    AnimatedActionAnimator(engine::Animator* animator, std::string_view animationTrigger,
                           std::string_view actionState, float waitTime, std::function<void()> startAction,
                           std::function<void()> finishAction);

    engine::Ref<engine::Animator> animator;
    int animationTriggerHash = 0;
    int actionStateHash = 0;
    int skipTriggerHash = 0;

    void InitAction() override;
    void StartAnimation() override;
    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;

private:
    void Bind(engine::Animator* animator, std::string_view animationTrigger, std::string_view actionState);
};

// A star of the win screen turning on: the same steps.
class AnimatedActionStarUI : public AnimatedActionAnimator {
public:
    AnimatedActionStarUI(engine::Animator* animator, std::string_view animationTrigger,
                         std::string_view actionState, float waitTime)
        : AnimatedActionAnimator(animator, animationTrigger, actionState, waitTime) {}
};

}  // namespace game
