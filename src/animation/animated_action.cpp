/*
 * Drives one action from waiting through animating to finished, one UpdateState call per frame,
 * leaving the animated part to the subclass's UpdateStateNow. One timer serves both the wait and
 * the sound.
 */
#include "src/animation/animated_action.hpp"

#include <utility>

#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"

namespace game {

AnimatedAction::AnimatedAction(float waitTime_, std::function<void()> startAction_,
                               std::function<void()> finishAction_)
    : waitTime(waitTime_), startAction(std::move(startAction_)), finishAction(std::move(finishAction_)) {}

AnimatedAction::AnimatedAction(float waitTime_, AudioFXType sfx_, float timeToPlaySFX_)
    : waitTime(waitTime_), sfx(sfx_), timeToPlaySFX(timeToPlaySFX_) {}

void AnimatedAction::UpdateState(float deltaTime) {
    if (state == State::WAITING) {
        timer += deltaTime;
        if (timer < waitTime) return;
        // The overshoot is dropped: with a wait of 0.5, a timer at 0.48 and a frame of 0.1 restart
        // the count at 0, then 0.1 is added below.
        timer = 0;
        StartAnimation();
    }
    // Tested afresh, so a start callback that finishes the action stops it here.
    if (state == State::ANIMATING) {
        timer += deltaTime;
        // Checked before the step, so a sound due in the finishing frame still plays.
        if (timer >= timeToPlaySFX && sfx != AudioFXType::NONE && !sfxPlayed) {
            if (AudioController* audio = Singleton<AudioController>::instance())
                audio->PlayFX(sfx, false, false, -1, -1);
            sfxPlayed = true;
        }
        UpdateStateNow(deltaTime);
    }
}

void AnimatedAction::InitAction() {
    state = State::WAITING;
}

void AnimatedAction::StartAnimation() {
    state = State::ANIMATING;
    // Runs a copy, so the callback may replace or clear the member while it runs.
    if (auto action = startAction) action();
}

void AnimatedAction::FinishAnimation() {
    state = State::FINISHED;
    if (auto action = finishAction) action();
}

}  // namespace game
