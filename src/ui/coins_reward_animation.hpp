#pragma once
// A reward burst: coins spring out of `center` to random spots around it while turning, then one
// after another (0.009 s apart, in pool order) fly to `dst` (a currency counter) while scaling to
// dstScale, and vanish there. RandomBurst starts a run, stopping any run under way (its coins
// vanish at the centre). When timerToStartCounter ends (at once if it starts with its action) the
// counter is told the amounts before and after (OnPurchaseCoinsPackFinished, with the seconds the
// last coin still needs and the coins shown) and onStartCounterAction runs, so a counter can count
// up while the coins arrive.
//
// Units: only local positions are used, so `center`, `dst` and the coins must share one parent
// space: world objects (world units), or elements of one UI panel, whose local positions are
// reference pixels (burstRadius then is in pixels too). The camera is optional (a UI run needs
// none); it is switched on for the run.
//
// - `src/ui/coins_reward_animation.*`: the reward burst (`RandomBurst`, a pool of
//   `SingleCoinReward`, the counter timer and `OnPurchaseCoinsPackFinished`). It works on local
//   positions only, so the centre, destination and coins share one parent: the world, or one UI
//   panel in reference pixels (stars flying to a counter). Its counter timer is run after `Init`
//   unless it fired at its start, so the counter is always told once.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "src/time/real_time_timer.hpp"
#include "src/ui/coins_reward_animation_config.hpp"
#include "src/ui/single_coin_reward.hpp"

namespace game {

class CoinsRewardAnimation : public engine::Component {
public:
    enum class CoinsRewardAnimationState : std::int32_t {
        NONE = 0,
        DEPLOYING = 1,
        THROWING = 2,
        WAITING_FOR_END = 3
    };

    static constexpr float WAIT_BETWEEN_COINS = 0.009f;  // seconds
    static constexpr const char* COIN_ANIMATION = "Coin_01";

    // (previousHC, currentHC, counterAnimationTime seconds, visualUnits)
    static engine::Event<std::int32_t, std::int32_t, float, std::int32_t>& OnPurchaseCoinsPackFinished();

    // Authored
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<SingleCoinReward>> coins;  // the pool: at least numCoins
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::GameObject> dst;
    float timeToReachDst = 0.5f;  // seconds
    float timeToDeploy = 0.5f;    // seconds, before the random factor
    RealTimeTimer timerToStartCounter;
    engine::Vector2 deployFactorLimits{1, 1};
    engine::Vector2 initialRotationLimits{0, 0};  // degrees
    engine::Vector2 dstRotationLimits{0, 0};      // degrees
    float dstScale = 1;
    bool unscaledTime = false;  // runs on real time (a screen shown while the game is paused)

    // Run-time
    std::int32_t beforeHC = 0, afterHC = 0;
    std::function<void()> onStartCounterAction;
    CoinsRewardAnimationState coinsAnimationState = CoinsRewardAnimationState::NONE;
    std::int32_t numCoinsDeployed = 0, numCoinsFinished = 0;
    std::vector<engine::Ref<SingleCoinReward>> coinsEnabled;

    void RandomBurst(const CoinsRewardAnimationConfig& config, std::int32_t beforeHC, std::int32_t afterHC,
                     std::function<void()> onStartCounterAction);
    CoinsRewardAnimationState GetCurrentState() const { return coinsAnimationState; }
    void CoinDeployed() { ++numCoinsDeployed; }
    void CoinFinished(SingleCoinReward& coin);

    void Update() override;

private:
    void StopRun();
    void StartCounter();
    void SetCamera(bool on);
    engine::Vector3 CenterPosition() const;
};

}  // namespace game
