#pragma once
// The save-backed advert module: owns the interval that gates interstitials (counted by the time
// manager through AddTime) and starts the mediation once the player has given consent. Every run
// begins a full interval when the services start; until then the interval does not run, so no
// interstitial can show. Once run out it stays so until an advert has been shown and closed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "src/progression/i_ads_module.hpp"
#include "src/progression/module.hpp"
#include "src/time/real_time_timer.hpp"

namespace game {

class MediationService;

class AdsModule : public Module, public IAdsModule {
public:
    // Configured: `timer` and `timeUnit` are the interval.
    RealTimeTimer currentTimer;
    MediationService* mediationService = nullptr;

    void RegisterToOnShowingAd(std::function<void()> methodToRegister) override;
    void InitAdsServices() override;
    void AddTime(float deltaTime) override { currentTimer.Update(deltaTime); }

    void ShowInterstitial(std::function<void()> actionAfterInterstitial);
    bool IsInterstitialAvailable();
    bool IsVideoRewardedAvailable();
    void ShowVideoRewarded(std::function<void()> successfulCallback);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    // Hears the link of every advert the player taps; nothing without a mediation.
    [[nodiscard]] engine::Connection ListenToAdClicks(std::function<void(const std::string& link)> listener);

    void OnAdClosed();
    void AdsTimerFinished() {}

    void Init() override {}
    void SetDefaultData(GameState& state) override;
    void OverwriteData() override;
    void UpdateSavedGame() override;

    bool servicesStarted() const { return servicesStarted_; }

private:
    std::vector<engine::Connection> connections_;
    bool servicesStarted_ = false;
};

}  // namespace game
