/*
 * Walks an owned list by index. UpdateState steps the current action, and once that is finished
 * NextAxtion moves the index and initialises the next one, or ends the run. The paths that end a
 * run meet in End, which stops the updates.
 */
#include "src/animation/animated_action_director.hpp"

#include <algorithm>
#include <utility>

namespace game {

AnimatedActionDirector::AnimatedActionDirector(std::function<void()> actionOnFinish_)
    : actionOnFinish(std::move(actionOnFinish_)) {}

AnimatedActionDirector::AnimatedActionDirector(std::vector<std::unique_ptr<AnimatedAction>> actions_,
                                               std::function<void()> actionOnFinish_)
    : actions(std::move(actions_)), actionOnFinish(std::move(actionOnFinish_)) {}

AnimatedAction& AnimatedActionDirector::AddAction(std::unique_ptr<AnimatedAction> animatedAction) {
    actions.push_back(std::move(animatedAction));
    return *actions.back();
}

AnimatedAction& AnimatedActionDirector::InsertOnCurrentIndex(std::unique_ptr<AnimatedAction> animatedAction) {
    // Clamped to the list size: index 1 of 4 inserts at 2, while index 0 of an empty list inserts
    // at 0. Two insertions at the same index run in reverse order, the later one first.
    const auto at =
        std::min<size_t>(static_cast<size_t>(std::max(currentActionIndex + 1, 0)), actions.size());
    return **actions.insert(actions.begin() + static_cast<std::ptrdiff_t>(at), std::move(animatedAction));
}

AnimatedAction* AnimatedActionDirector::Current() const {
    if (currentActionIndex < 0 || static_cast<size_t>(currentActionIndex) >= actions.size()) return nullptr;
    return actions[static_cast<size_t>(currentActionIndex)].get();
}

void AnimatedActionDirector::UpdateState(float deltaTime) {
    if (state != State::RUNNING) return;
    AnimatedAction* current = Current();  // actions live on the heap: insertions never move it
    if (!current) {
        End();
        return;
    }
    current->UpdateState(deltaTime);
    // The state is read again because the action may have called Skip or Finish on the director
    // during its update; moving on then could call actionOnFinish twice.
    if (state == State::RUNNING && current->IsFinished()) NextAxtion();
}

void AnimatedActionDirector::NextAxtion() {
    ++currentActionIndex;
    if (AnimatedAction* next = Current())
        next->InitAction();
    else
        End();
}

void AnimatedActionDirector::SkipCurrentAction() {
    if (AnimatedAction* current = Current()) current->Skip();
}

void AnimatedActionDirector::Skip() {
    // Indexed, with the size read each time, so an action may append others while being skipped.
    for (size_t i = 0; i < actions.size(); ++i) actions[i]->Skip();
    End();
}

void AnimatedActionDirector::Finish() {
    End();
}

void AnimatedActionDirector::End() {
    state = State::FINISHED;
    // FINISHED is set before this call, so the callback sees a stopped director.
    if (auto action = actionOnFinish) action();
}

}  // namespace game
