/*
 * Runs one burst of pooled coins as a small state machine. RandomBurst clears what is left of the
 * last run, arms the counter timer and gives each coin its path; Update then ticks coins and timer
 * and moves the state from DEPLOYING through THROWING to WAITING_FOR_END. The counts kept by
 * CoinDeployed and CoinFinished, compared with coinsEnabled.size(), decide when the flight starts
 * and when the run ends. Update returns early at NONE, so the timer gets time from here only
 * during a run.
 */
#include "src/ui/coins_reward_animation.hpp"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace game {

engine::Event<std::int32_t, std::int32_t, float, std::int32_t>&
CoinsRewardAnimation::OnPurchaseCoinsPackFinished() {
    // Key is local to this function, so this PerEngine instantiation is a type of its own and
    // can't mix with another event of the same signature.
    struct Key;
    return engine::PerEngine<engine::Event<std::int32_t, std::int32_t, float, std::int32_t>, Key>();
}

engine::Vector3 CoinsRewardAnimation::CenterPosition() const {
    const engine::GameObject* c = center.get();
    return c ? c->transform().localPosition : engine::Vector3{};
}

void CoinsRewardAnimation::SetCamera(bool on) {
    if (engine::Camera* c = cam.get()) c->SetEnabled(on);
}

void CoinsRewardAnimation::StopRun() {
    // The coins are reset before the list is cleared, since coinsEnabled is the record of which
    // pool coins this run took.
    for (const auto& ref : coinsEnabled)
        if (SingleCoinReward* coin = ref.get()) {
            coin->gameObject().SetActive(false);
            coin->transform().localPosition = CenterPosition();
            coin->Restart();
        }
    coinsEnabled.clear();
    SetCamera(false);
    coinsAnimationState = CoinsRewardAnimationState::NONE;
    numCoinsDeployed = numCoinsFinished = 0;
}

void CoinsRewardAnimation::RandomBurst(const CoinsRewardAnimationConfig& config, std::int32_t beforeHC_,
                                       std::int32_t afterHC_, std::function<void()> onStartCounterAction_) {
    StopRun();
    SetCamera(true);
    beforeHC = beforeHC_;
    afterHC = afterHC_;
    onStartCounterAction = std::move(onStartCounterAction_);

    timerToStartCounter.Init([this] { StartCounter(); });
    // A timer that already fired with its start would fire again at its end; any other one has to
    // run to decide anything.
    if (!timerToStartCounter.startWithAction) timerToStartCounter.RunTimer();

    const engine::Vector3 from = CenterPosition();
    const engine::Vector3 to = dst ? dst->transform().localPosition : engine::Vector3{};
    // Limits the run to the pool: 5 coins asked of a pool of 3 give 3, and a negative number gives
    // 0.
    const int count = std::clamp<int>(config.numCoins, 0, static_cast<int>(coins.size()));
    for (int i = 0; i < count; ++i) {
        SingleCoinReward* coin = coins[static_cast<size_t>(i)].get();
        // An empty pool slot is skipped but keeps its place in the delays, so slot 2 still waits
        // 0.018 s. The end tests use coinsEnabled.size(), not count, so a skipped slot can't hold
        // the run up.
        if (!coin) continue;
        const engine::Vector3 spot = from + engine::Random::insideUnitSphere() * config.burstRadius;
        const float deployFactor = engine::Random::Range(deployFactorLimits.x, deployFactorLimits.y);
        const float startRoll = engine::Random::Range(initialRotationLimits.x, initialRotationLimits.y);
        const float extraRoll = engine::Random::Range(dstRotationLimits.x, dstRotationLimits.y);
        coin->gameObject().SetActive(true);
        coin->Init(to, timeToReachDst, timeToDeploy, spot, deployFactor, startRoll, extraRoll,
                   engine::Animator::StringToHash(COIN_ANIMATION), dstScale, this,
                   static_cast<float>(i) * WAIT_BETWEEN_COINS);
        coinsEnabled.push_back(coin);
    }
    coinsAnimationState = CoinsRewardAnimationState::DEPLOYING;
}

void CoinsRewardAnimation::Update() {
    if (coinsAnimationState == CoinsRewardAnimationState::NONE) return;
    const float dt = unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    for (size_t i = 0; i < coinsEnabled.size(); ++i)  // by index: a finished run clears nothing here
        if (SingleCoinReward* coin = coinsEnabled[i].get()) coin->UpdateNow(dt);
    // THROWING is acted on further down in this same call. With no coins 0 >= 0 holds at the first
    // Update, so an empty run gets there at once.
    if (coinsAnimationState == CoinsRewardAnimationState::DEPLOYING &&
        numCoinsDeployed >= static_cast<std::int32_t>(coinsEnabled.size()))
        coinsAnimationState = CoinsRewardAnimationState::THROWING;
    timerToStartCounter.Update(dt);
    if (coinsAnimationState == CoinsRewardAnimationState::THROWING) {
        for (const auto& ref : coinsEnabled)
            if (SingleCoinReward* coin = ref.get()) coin->StartMoving();
        coinsAnimationState = CoinsRewardAnimationState::WAITING_FOR_END;
        if (coinsEnabled.empty()) {  // a run without coins: no coin will ever end it
            SetCamera(false);
            coinsAnimationState = CoinsRewardAnimationState::NONE;
        }
    }
}

void CoinsRewardAnimation::CoinFinished(SingleCoinReward& coin) {
    ++numCoinsFinished;
    // The coin goes back to the centre at full scale, ready for reuse. It stays listed in
    // coinsEnabled, which Update may be walking at this moment; the next RandomBurst clears the
    // list.
    coin.gameObject().SetActive(false);
    coin.transform().localScale = engine::Vector3::one();
    coin.transform().localPosition = CenterPosition();
    coin.Restart();
    if (numCoinsFinished >= static_cast<std::int32_t>(coinsEnabled.size())) {
        SetCamera(false);
        coinsAnimationState = CoinsRewardAnimationState::NONE;
        numCoinsDeployed = numCoinsFinished = 0;
    }
}

void CoinsRewardAnimation::StartCounter() {
    auto& finished = OnPurchaseCoinsPackFinished();
    if (finished.subscriberCount() > 0) {
        const SingleCoinReward* last = coinsEnabled.empty() ? nullptr : coinsEnabled.back().get();
        finished.Raise(beforeHC, afterHC, last ? last->GetTimeToFinishAnimation() : 0.0f, numCoinsDeployed);
    }
    // Calls a copy, because an action that starts another burst replaces onStartCounterAction and
    // would otherwise destroy the function while it runs.
    if (auto action = onStartCounterAction) action();
}

}  // namespace game
