#pragma once
// One coin of CoinsRewardAnimation. Its owner initialises it for a run and advances it each frame
// with UpdateNow: it flies from where it is to its burst spot while rolling, waits to be sent on,
// waits its own delay, then flies to the destination while scaling, and reports each stage to the
// owner. Positions are local, in the space the coin shares with the owner's centre and destination.
#include <cstdint>

#include "engine/animation/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace game {

class CoinsRewardAnimation;

class SingleCoinReward : public engine::Component {
public:
    enum class CoinRewardState : std::int32_t {
        NONE = 0,
        DEPLOYING = 1,
        GROWING = 2,  // never entered
        DEPLOYED = 3,
        WAITING_FOR_MOVING = 4,
        MOVING = 5,
    };

    engine::Ref<engine::Animator> coinAnimator;  // optional: spins the coin's picture

    // Run-time
    engine::Vector3 initialPosition, deployPosition, dstPosition;
    float initialRotation = 0, dstRotation = 0;  // rolls about the forward axis, degrees
    engine::Vector3 srcScale = engine::Vector3::one(), dstScale = engine::Vector3::one();
    float timeToDeploy = 0, timeToReachDst = 0, waitTimeToMoving = 0, currentTimer = 0;  // seconds
    CoinRewardState coinState = CoinRewardState::NONE;
    engine::Ref<CoinsRewardAnimation> coinsRewardAnimation;

    // initialRotation and dstRotation are the start roll and the extra roll reached at the burst
    // spot (degrees); the coin's present local position and scale are where it starts from.
    void Init(engine::Vector3 dst, float timeToReachDst, float timeToDeploy, engine::Vector3 deployPosition,
              float deployFactor, float initialRotation, float dstRotation, int hashAnimation, float dstScale,
              CoinsRewardAnimation* coinsRewardAnimation, float waitTimeToMoving);
    void StartMoving();
    void UpdateNow(float deltaTime);
    void Restart();
    // Seconds until this coin reaches the destination (0 unless it is waiting or moving).
    float GetTimeToFinishAnimation() const;

private:
    void Moving(float t);
};

}  // namespace game
