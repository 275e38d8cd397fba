#pragma once
// Runs several actions side by side (each with its own wait, start, sound and animation) and
// finishes in the frame in which the last of them has finished. Skip skips them all; the Multiple
// itself then finishes at its next animating step. Sub-actions are used in the state they were
// built in (they are never re-initialised).
#include <memory>
#include <vector>

#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionMultiple : public AnimatedAction {
public:
    AnimatedActionMultiple(std::vector<std::unique_ptr<AnimatedAction>> actions, float waitTime);
    AnimatedActionMultiple(std::unique_ptr<AnimatedAction> action1, std::unique_ptr<AnimatedAction> action2,
                           float waitTime);
    AnimatedActionMultiple(std::unique_ptr<AnimatedAction> action1, std::unique_ptr<AnimatedAction> action2,
                           std::unique_ptr<AnimatedAction> action3, std::unique_ptr<AnimatedAction> action4,
                           float waitTime);

    std::vector<std::unique_ptr<AnimatedAction>> actions;

    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;
};

}  // namespace game
