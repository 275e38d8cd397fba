#pragma once
// A pure delay: finishes as soon as its wait is over.
#include <functional>
#include <utility>

#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionWaitTime : public AnimatedAction {
public:
    explicit AnimatedActionWaitTime(float waitTime) : AnimatedAction(waitTime, nullptr, nullptr) {}
    AnimatedActionWaitTime(float waitTime, std::function<void()> startAction,
                           std::function<void()> finishAction)
        : AnimatedAction(waitTime, std::move(startAction), std::move(finishAction)) {}

    void Skip() override { FinishAnimation(); }

protected:
    void UpdateStateNow(float) override { FinishAnimation(); }
};

}  // namespace game
