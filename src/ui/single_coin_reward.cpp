/*
 * Moves one coin through a reward burst as a state machine stepped by UpdateNow. Init starts the
 * flight to the burst spot; on arrival the coin tells its owner and rests in DEPLOYED, where its
 * time stands still until StartMoving begins the delay. The delay leads to MOVING, which reports
 * to the owner once the flight time has passed. The stages share currentTimer, which starts afresh
 * at each change, so its value means something only together with coinState.
 */
#include "src/ui/single_coin_reward.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "src/animation/elapsed_ratio.hpp"
#include "src/ui/coins_reward_animation.hpp"

namespace game {

namespace {
constexpr int SPEED_PARAMETER = engine::Animator::StringToHash("SPEED");
constexpr float SPIN_SPEED = 2;

// Normalised interpolation of two rolls as rotations (the shorter way round), in degrees.
float NlerpRoll(float fromDegrees, float toDegrees, float u) {
    // A roll is held as the w and z of a quaternion, which take the cosine and sine of half the
    // angle.
    const float a = fromDegrees * engine::DEG_TO_RAD * 0.5f, b = toDegrees * engine::DEG_TO_RAD * 0.5f;
    const float w0 = std::cos(a), z0 = std::sin(a);
    float w1 = std::cos(b), z1 = std::sin(b);
    // Negating both parts gives the same rotation from the nearer side. From 0 to 270 degrees this
    // sum is cos 135 = -0.71, so the end is flipped and the coin rolls back to -90 instead.
    if (w0 * w1 + z0 * z1 < 0) {
        w1 = -w1;
        z1 = -z1;
    }
    // atan2 needs only the direction of the blended pair, so its length is not normalised first.
    return 2 * std::atan2(z0 + (z1 - z0) * u, w0 + (w1 - w0) * u) * engine::RAD_TO_DEG;
}
}  // namespace

void SingleCoinReward::Init(engine::Vector3 dst, float timeToReachDst_, float timeToDeploy_,
                            engine::Vector3 deployPosition_, float deployFactor, float initialRotation_,
                            float dstRotation_, int hashAnimation, float dstScale_,
                            CoinsRewardAnimation* coinsRewardAnimation_, float waitTimeToMoving_) {
    engine::Transform& t = transform();
    // Restart does not put position or scale back, so a reused coin starts from whatever they are
    // at this call.
    initialPosition = t.localPosition;
    srcScale = t.localScale;
    dstPosition = dst;
    timeToReachDst = timeToReachDst_;
    timeToDeploy = timeToDeploy_ * deployFactor;
    deployPosition = deployPosition_;
    initialRotation = initialRotation_;
    dstRotation = initialRotation_ + dstRotation_;  // the two rolls combined
    dstScale = {dstScale_, dstScale_, dstScale_};
    coinsRewardAnimation = coinsRewardAnimation_;
    waitTimeToMoving = waitTimeToMoving_;
    t.localEulerAngles.z = initialRotation;
    currentTimer = 0;
    coinState = CoinRewardState::DEPLOYING;
    if (engine::Animator* a = coinAnimator.get()) {
        a->SetFloat(SPEED_PARAMETER, SPIN_SPEED);
        // A random start point keeps coins launched together from spinning in step.
        a->Play(hashAnimation, 0, engine::Random::Range(0.0f, 1.0f));
    }
}

void SingleCoinReward::StartMoving() {
    currentTimer = 0;  // the wait counts from here, so the coins leave in order
    coinState = CoinRewardState::WAITING_FOR_MOVING;
}

void SingleCoinReward::Restart() {
    coinState = CoinRewardState::NONE;
    currentTimer = 0;
}

void SingleCoinReward::Moving(float t) {
    const float u = engine::Mathf::Clamp01(ElapsedRatio(t, timeToReachDst));
    transform().localPosition = engine::Vector3::Lerp(deployPosition, dstPosition, u);
    transform().localScale = engine::Vector3::Lerp(srcScale, dstScale, u);
    // Tests the unclamped ratio, since u never exceeds 1. By then the coin already stands on the
    // destination at its final scale.
    if (ElapsedRatio(t, timeToReachDst) > 1)
        if (CoinsRewardAnimation* owner = coinsRewardAnimation.get()) owner->CoinFinished(*this);
}

void SingleCoinReward::UpdateNow(float deltaTime) {
    // The time before this step sets the pose, so the first update of a flight shows its exact
    // starting point.
    const float t = currentTimer;
    switch (coinState) {
        case CoinRewardState::DEPLOYING: {
            currentTimer += deltaTime;
            const float r = ElapsedRatio(t, timeToDeploy);
            const float u = engine::Mathf::Clamp01(r);
            transform().localPosition = engine::Vector3::Lerp(initialPosition, deployPosition, u);
            transform().localEulerAngles.z = NlerpRoll(initialRotation, dstRotation, u);
            if (r > 1) {
                // Timer and state are settled before the owner is told, so a StartMoving made from
                // inside CoinDeployed is not overwritten.
                currentTimer = 0;
                coinState = CoinRewardState::DEPLOYED;
                if (CoinsRewardAnimation* owner = coinsRewardAnimation.get()) owner->CoinDeployed();
            }
            break;
        }
        case CoinRewardState::WAITING_FOR_MOVING:
            currentTimer += deltaTime;
            // With a wait of 0.1 s, t at 0.09 and a step of 0.016, the sum 0.106 ends the wait.
            // The coin is placed at the start of its flight now and at 0.016 s in the next update.
            if (waitTimeToMoving <= t + deltaTime) {
                currentTimer = deltaTime;  // the moving step below is this frame's
                coinState = CoinRewardState::MOVING;
                Moving(0);
            }
            break;
        case CoinRewardState::MOVING:
            currentTimer += deltaTime;
            Moving(t);
            break;
        default:
            break;
    }
}

float SingleCoinReward::GetTimeToFinishAnimation() const {
    switch (coinState) {
        case CoinRewardState::MOVING:
            return timeToReachDst - currentTimer;
        case CoinRewardState::WAITING_FOR_MOVING:
            // The whole flight plus the rest of the delay: a flight of 0.5 s, a wait of 0.2 and a
            // timer at 0.05 leave 0.65.
            return timeToReachDst + waitTimeToMoving - currentTimer;
        default:
            return 0;
    }
}

}  // namespace game
