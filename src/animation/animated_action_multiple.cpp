/*
 * Runs several actions side by side as one. After its own wait it updates all its children each
 * frame, every child keeping its own wait and timer, and it finishes in the frame the last of them
 * is done.
 */
#include "src/animation/animated_action_multiple.hpp"

#include <utility>

namespace game {

AnimatedActionMultiple::AnimatedActionMultiple(std::vector<std::unique_ptr<AnimatedAction>> actions_,
                                               float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr), actions(std::move(actions_)) {}

AnimatedActionMultiple::AnimatedActionMultiple(std::unique_ptr<AnimatedAction> action1,
                                               std::unique_ptr<AnimatedAction> action2, float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr) {
    // Added one by one because an initializer list would have to copy the unique_ptrs.
    actions.push_back(std::move(action1));
    actions.push_back(std::move(action2));
}

AnimatedActionMultiple::AnimatedActionMultiple(std::unique_ptr<AnimatedAction> action1,
                                               std::unique_ptr<AnimatedAction> action2,
                                               std::unique_ptr<AnimatedAction> action3,
                                               std::unique_ptr<AnimatedAction> action4, float waitTime_)
    : AnimatedAction(waitTime_, nullptr, nullptr) {
    actions.push_back(std::move(action1));
    actions.push_back(std::move(action2));
    actions.push_back(std::move(action3));
    actions.push_back(std::move(action4));
}

void AnimatedActionMultiple::UpdateStateNow(float deltaTime) {
    // Stays true for a list that is empty or holds only nulls, so such a group finishes on its
    // first step.
    bool allFinished = true;
    for (const auto& a : actions) {
        if (!a) continue;
        a->UpdateState(deltaTime);
        allFinished = allFinished && a->IsFinished();
    }
    if (allFinished) FinishAnimation();
}

void AnimatedActionMultiple::Skip() {
    // Only the children are skipped; the group itself finishes at a later UpdateState, once its
    // wait is over and every child reports finished.
    for (const auto& a : actions)
        if (a) a->Skip();
}

}  // namespace game
