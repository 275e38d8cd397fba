#pragma once
// Moves an object's local position in a straight line from srcPosition to dstPosition over
// animationTime (no curve). For a UI element the local position is in reference pixels, added to
// its anchored position.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "src/animation/animated_action.hpp"

namespace game {

class AnimatedActionPosition : public AnimatedAction {
public:
    AnimatedActionPosition(engine::Transform& target, engine::Vector3 srcPosition,
                           engine::Vector3 dstPosition, float animationTime, float waitTime);

    engine::Ref<engine::GameObject> target;
    engine::Vector3 srcPosition;
    engine::Vector3 dstPosition;
    float animationTime = 0;  // seconds
    float currentTimer = 0;   // seconds

    void Skip() override;

protected:
    void UpdateStateNow(float deltaTime) override;

private:
    void Apply(engine::Vector3 p);
};

}  // namespace game
