/*
 * Lets an inner counter do the counting and copies its value to the label after each step. The
 * action ends when the counter stops animating, on the normal path as well as on a skip.
 */
#include "src/animation/animated_action_counter_ui.hpp"

#include <utility>

#include "src/animation/number_format.hpp"

namespace game {

AnimatedActionCounterUI::AnimatedActionCounterUI(engine::Text* lbCounter_, std::string numberFormat_,
                                                 float animationTime, float counterSrc, float counterDst,
                                                 std::function<void()> animationFinishedAction,
                                                 float waitTime_, AudioFXType sfxType, float timeToSFX)
    : AnimatedAction(waitTime_, sfxType, timeToSFX),
      lbCounter(lbCounter_),
      numberFormat(std::move(numberFormat_)) {
    // The callback goes to the counter, not to this action's finishAction, which stays empty.
    counter.Init(animationTime, counterSrc, counterDst, std::move(animationFinishedAction));
}

void AnimatedActionCounterUI::ShowCounter() {
    if (engine::Text* label = lbCounter.get())
        label->text = FormatNumber(counter.GetCurrentCounter(), numberFormat);
}

void AnimatedActionCounterUI::StartAnimation() {
    AnimatedAction::StartAnimation();
    counter.StartAnimation();
}

void AnimatedActionCounterUI::UpdateStateNow(float deltaTime) {
    counter.UpdateState(deltaTime);
    ShowCounter();
    // Tested after the label is written, so the last value is on screen before the action
    // finishes.
    if (!counter.IsAnimating()) FinishAnimation();
}

void AnimatedActionCounterUI::Skip() {
    counter.Skip();
    // The label is refreshed by hand, since a finished action gets no further step.
    ShowCounter();
    FinishAnimation();
}

}  // namespace game
