#pragma once
// Plays AnimatedActions one after another (the win screen's sections and stars). A plain object:
// its owner calls Init, then UpdateState(deltaTime) once per frame. The director moves to the next
// action in the frame the current one finishes and updates it from the next frame on, so its wait
// counts from there; after the last it stops and calls actionOnFinish. Skip, Finish and the end
// of the list each call actionOnFinish once. A director runs one sequence; build a new one for the
// next. An empty list, or a current index past its end, simply ends the sequence.
//
// - `AnimatedActionDirector` plays `AnimatedAction`s (owned as `unique_ptr`) one after another:
//   each waits, starts, animates until its kind's end, optionally plays a sound through
//   `Singleton<AudioController>` (skipped when there is none) at a set time after its start, and can
//   be skipped to its end state. Kinds: wait, animator (and star: trigger, then the state played
//   through; skip fires "SKIP"), colour and field of view on curves, position, counter (a label
//   through `FormatNumber` patterns such as "#,##0"), particles, multiple (side by side) and custom
//   (finished by whoever it was handed to). The director moves on in the frame an action finishes
//   and updates the next from the following frame; `InsertOnCurrentIndex` puts an action right
//   after the current one; `Skip`, `Finish` and the end of the list each call `actionOnFinish` once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionDirector {
public:
    enum class State : std::int32_t { RUNNING = 0, FINISHED = 1 };

    AnimatedActionDirector() = default;
    explicit AnimatedActionDirector(std::function<void()> actionOnFinish);
    AnimatedActionDirector(std::vector<std::unique_ptr<AnimatedAction>> actions,
                           std::function<void()> actionOnFinish);

    std::vector<std::unique_ptr<AnimatedAction>> actions;
    std::int32_t currentActionIndex = 0;
    State state = State::FINISHED;
    std::function<void()> actionOnFinish;

    // Both return the action, which the director owns.
    AnimatedAction& AddAction(std::unique_ptr<AnimatedAction> animatedAction);
    // Runs right after the current action.
    AnimatedAction& InsertOnCurrentIndex(std::unique_ptr<AnimatedAction> animatedAction);
    // Starts running; the first action is used in the state it was built in.
    void Init() { state = State::RUNNING; }
    void UpdateState(float deltaTime);
    // Skips the current action only; the director moves on at its next UpdateState.
    void SkipCurrentAction();
    // Skips every action in list order (finished ones too), then ends.
    void Skip();
    // Ends without touching the actions.
    void Finish();
    bool IsRunning() const { return state == State::RUNNING; }

private:
    void NextAxtion();
    void End();
    AnimatedAction* Current() const;
};

}  // namespace game
