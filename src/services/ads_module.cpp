/*
 * Lets interstitials through only when currentTimer has run out, and passes the other advert calls
 * to the mediation service if there is one. InitAdsServices hooks both close events to OnAdClosed
 * and starts the timer; AddTime then counts it, and OnAdClosed starts it over. OverwriteData and
 * UpdateSavedGame carry the timer's current value from and to the save.
 */
#include "src/services/ads_module.hpp"

#include "src/progression/game_state.hpp"
#include "src/services/mediation_service.hpp"

namespace game {

void AdsModule::RegisterToOnShowingAd(std::function<void()> methodToRegister) {
    if (mediationService)
        connections_.push_back(mediationService->OnShowingAd.Add(std::move(methodToRegister)));
}

void AdsModule::InitAdsServices() {
    // A second consent check in one run must not subscribe twice or cut the interval short.
    if (servicesStarted_ || !mediationService) return;
    // Reached only with a mediation service, so a call made before one is set leaves the flag
    // false and a later call can still start the services.
    servicesStarted_ = true;
    mediationService->Init();
    connections_.push_back(mediationService->OnInterstitialClosed.Add([this] { OnAdClosed(); }));
    connections_.push_back(mediationService->OnVideoRewardedClosed.Add([this] { OnAdClosed(); }));
    currentTimer.Init([this] { AdsTimerFinished(); });
    currentTimer.RunTimer();
}

void AdsModule::ShowInterstitial(std::function<void()> actionAfterInterstitial) {
    // Readiness is not checked here, unlike in IsInterstitialAvailable: once the interval is up,
    // the mediation service takes over the continuation. Otherwise it runs before this returns.
    if (mediationService && currentTimer.IsTimeReached())
        mediationService->ShowInterstitial(std::move(actionAfterInterstitial));
    else if (actionAfterInterstitial)
        actionAfterInterstitial();
}

bool AdsModule::IsInterstitialAvailable() {
    return mediationService && mediationService->IsInterstitialAvailable() && currentTimer.IsTimeReached();
}

bool AdsModule::IsVideoRewardedAvailable() {
    return mediationService && mediationService->IsVideoRewardedAvailable();
}

void AdsModule::ShowVideoRewarded(std::function<void()> successfulCallback) {
    if (mediationService) mediationService->ShowVideoRewarded(std::move(successfulCallback));
}

void AdsModule::ShowBanner() {
    if (mediationService) mediationService->ShowBanner();
}

void AdsModule::HideBanner() {
    if (mediationService) mediationService->HideBanner();
}

void AdsModule::DestroyBanner() {
    if (mediationService) mediationService->DestroyBanner();
}

engine::Connection AdsModule::ListenToAdClicks(std::function<void(const std::string&)> listener) {
    if (!mediationService) return {};
    return mediationService->OnAdClicked.Add(std::move(listener));
}

void AdsModule::OnAdClosed() {
    // Rewarded videos end here too, so closing one also puts off the next interstitial.
    currentTimer.ResetTimer();
    currentTimer.RunTimer();
}

void AdsModule::SetDefaultData(GameState& state) {
    Module::SetDefaultData(state);
    // Default data gets the full configured interval, not the time counted so far.
    state.adsModuleSG.currentTimerInterstitials = currentTimer.timer;
}

void AdsModule::OverwriteData() {
    if (savedGame) currentTimer.SetCurrentTimer(savedGame->adsModuleSG.currentTimerInterstitials);
}

void AdsModule::UpdateSavedGame() {
    if (savedGame) savedGame->adsModuleSG.currentTimerInterstitials = currentTimer.GetCurrentTimer();
}

}  // namespace game
