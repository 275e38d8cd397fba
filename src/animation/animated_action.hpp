#pragma once
// One timed step of a UI sequence (AnimatedActionDirector). A plain object advanced by its owner.
//
// An action waits `waitTime` after it becomes current, then starts (startAction) and animates its
// kind's way until the kind's end condition holds, Skip brings it to its end state, or someone calls
// FinishAnimation (finishAction). The frame in which the wait ends also starts and animates it, with
// that frame's delta time counted once toward the sound, which plays `timeToPlaySFX` seconds after
// the start through the audio controller (silently skipped when there is none).
// FinishAnimation and the finishing Skips also act on a waiting or finished action, calling
// finishAction again each time.
#include <cstdint>
#include <functional>

#include "src/audio/audio_fx_type.hpp"

namespace game {

class AnimatedAction {
public:
    enum class State : std::int32_t { WAITING = 0, ANIMATING = 1, FINISHED = 2 };

    AnimatedAction(float waitTime, std::function<void()> startAction, std::function<void()> finishAction);
    AnimatedAction(float waitTime, AudioFXType sfx, float timeToPlaySFX);
    virtual ~AnimatedAction() = default;
    AnimatedAction(const AnimatedAction&) = delete;
    AnimatedAction& operator=(const AnimatedAction&) = delete;

    float waitTime = 0;  // seconds between becoming current and starting
    float timer = 0;     // the wait, then the time since the start
    AudioFXType sfx = AudioFXType::NONE;
    float timeToPlaySFX = -1;  // seconds after the start; -1 without a sound
    bool sfxPlayed = false;
    State state = State::WAITING;
    std::function<void()> startAction;
    std::function<void()> finishAction;

    virtual void UpdateState(float deltaTime);
    // Back to WAITING (timer and sound flag kept); the director calls it when the action becomes
    // current, except for the first one.
    virtual void InitAction();
    virtual void StartAnimation();
    virtual void FinishAnimation();
    virtual void Skip() = 0;
    bool IsFinished() const { return state == State::FINISHED; }

protected:
    // The kind's step while animating.
    virtual void UpdateStateNow(float deltaTime) = 0;
};

}  // namespace game
