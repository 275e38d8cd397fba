#pragma once
// A step that some other code ends: the start callback gets the action and whoever it hands it to
// calls FinishAnimation when done (a pop-up closed, a load completed). Until then the sequence
// waits on it; Skip does nothing, so skipping the current action does not pass it.
#include <functional>

#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionCustom;
using AnimatedActionCustomCallback = std::function<void(AnimatedActionCustom&)>;

class AnimatedActionCustom : public AnimatedAction {
public:
    AnimatedActionCustom(AnimatedActionCustomCallback startAnimationAction,
                         AnimatedActionCustomCallback finishAnimationAction, float waitTime);

    AnimatedActionCustomCallback startAnimationAction;
    AnimatedActionCustomCallback finishAnimationAction;

    void StartAnimation() override;
    // FINISHED, finishAction, then finishAnimationAction.
    void FinishAnimation() override;
    void Skip() override {}

protected:
    void UpdateStateNow(float) override {}
};

}  // namespace game
