/*
 * Drives the engine's advert provider and turns its state texts into the mediation's events and
 * the callers' continuations. Init connects the listeners and fetches all three units; a show
 * request stores its callback, marks itself open and starts a wait counter. The provider's answer
 * reaches InterstitialListener or RewardedListener, which stop the counter and, on an ending
 * state, run the matching closing method. Tick closes requests left unanswered and repeats empty
 * fetches, so it has to be called regularly.
 */
#include "src/services/local_provider_mediation.hpp"

#include "engine/core/engine.hpp"
#include "engine/sdk/ads_provider.hpp"

namespace game {

namespace {

using Unit = engine::AdsProvider::Unit;

bool Is(const std::string& state, const char* expected) {
    return state == expected;
}

}  // namespace

LocalProviderMediation::~LocalProviderMediation() {
    // The provider is an engine system and outlives the game's objects.
    if (!provider_) return;
    // The listeners, the link handler and possibly the advert source capture objects that are
    // going away, so the provider must not keep them.
    for (Unit unit : {Unit::Interstitial, Unit::Video, Unit::Incentivized})
        provider_->SetListener(unit, nullptr);
    provider_->openLink = nullptr;
    provider_->houseAds = nullptr;
}

void LocalProviderMediation::Init() {
    // A second call does nothing, so the listeners and fetches are set up once. The advert source
    // is copied from houseAds here, so it has to be set beforehand.
    if (provider_ || !engine::Engine::HasCurrent()) return;
    provider_ = &engine::AdsProvider::Of(engine::Engine::Current());
    provider_->settings = providerSettings;
    provider_->houseAds = houseAds;
    provider_->openLink = [this](const std::string& link) { FireOnAdClicked(link); };
    // Only started once the player accepted the consent screen.
    provider_->SetConsent(true);
    for (Unit unit : {Unit::Video, Unit::Interstitial})
        provider_->SetListener(unit, [this, unit](const std::string& state, const std::string& tag) {
            Listen(static_cast<int>(unit), state);
            InterstitialListener(state, tag);
        });
    // The listeners are in place before the first fetch, so an empty result is noticed and
    // scheduled for another try.
    provider_->SetListener(Unit::Incentivized, [this](const std::string& state, const std::string& tag) {
        Listen(static_cast<int>(Unit::Incentivized), state);
        RewardedListener(state, tag);
    });
    provider_->Start(publisherID, 0);
    provider_->Fetch(Unit::Video);
    provider_->Fetch(Unit::Interstitial);
    provider_->Fetch(Unit::Incentivized);
}

bool LocalProviderMediation::IsInterstitialAvailable() {
    return provider_ && (provider_->IsAvailable(Unit::Interstitial) || provider_->IsAvailable(Unit::Video));
}

bool LocalProviderMediation::IsVideoRewardedAvailable() {
    return provider_ && provider_->IsAvailable(Unit::Incentivized);
}

void LocalProviderMediation::ShowInterstitial(std::function<void()> action) {
    actionAfterInterstitial = std::move(action);
    if (!IsInterstitialAvailable()) {
        // With no advert the continuation runs at once and no closed event is raised.
        auto now = std::move(actionAfterInterstitial);
        actionAfterInterstitial = nullptr;
        if (now) now();
        return;
    }
    // Set before Show, so an answer that arrives during that call is not overwritten afterwards.
    interstitialRequested_ = true;
    interstitialWait_ = 0;
    provider_->Show(provider_->IsAvailable(Unit::Video) ? Unit::Video : Unit::Interstitial);
}

void LocalProviderMediation::InterstitialListener(const std::string& adState, const std::string&) {
    const bool answer =
        Is(adState, AD_STATE_SHOW) || Is(adState, AD_STATE_HIDE) || Is(adState, AD_STATE_FAILED);
    // Any of these answers stops the timeout, but "show" leaves the request open, so a later
    // "failed" still closes it. A "failed" that comes after the request was closed does nothing.
    if (answer) interstitialWait_ = -1;
    if (Is(adState, AD_STATE_SHOW))
        FireOnShowingAd();
    else if (Is(adState, AD_STATE_HIDE) || (Is(adState, AD_STATE_FAILED) && interstitialRequested_))
        InterstitialClosed();
}

void LocalProviderMediation::InterstitialClosed() {
    interstitialRequested_ = false;
    interstitialWait_ = -1;
    // State and continuation are cleared before the call, so the continuation may request another
    // interstitial without its new state being wiped. Listeners of the closed event hear of it
    // after the continuation has run.
    auto action = std::move(actionAfterInterstitial);
    actionAfterInterstitial = nullptr;
    if (action) action();
    FireOnInterstitialClosed();
}

void LocalProviderMediation::ShowVideoRewarded(std::function<void()> successfulCallback) {
    // Not kept when nothing shows: a later video must not reward an earlier request.
    successfulVideoRewardedCallback = nullptr;
    if (!IsVideoRewardedAvailable()) return;
    successfulVideoRewardedCallback = std::move(successfulCallback);
    rewardedRequested_ = true;
    rewardedWait_ = 0;
    provider_->Show(Unit::Incentivized);
}

void LocalProviderMediation::RewardedListener(const std::string& adState, const std::string&) {
    if (Is(adState, AD_STATE_SHOW)) {
        rewardedWait_ = -1;
        FireOnShowingAd();
    } else if (Is(adState, AD_STATE_INCENTIVIZED_RESULT_COMPLETE)) {
        viewedRewardedVideoSuccessfully = true;
        VideoRewardedClosed();
    } else if (Is(adState, AD_STATE_INCENTIVIZED_RESULT_INCOMPLETE) ||
               (Is(adState, AD_STATE_FAILED) && rewardedRequested_)) {
        viewedRewardedVideoSuccessfully = false;
        VideoRewardedClosed();
    }
}

void LocalProviderMediation::VideoRewardedClosed() {
    rewardedRequested_ = false;
    rewardedWait_ = -1;
    auto reward = std::move(successfulVideoRewardedCallback);
    successfulVideoRewardedCallback = nullptr;
    // The reward is given only after a complete view, and before the closed event; the flag is
    // reset last, so listeners of that event can still read the result.
    if (viewedRewardedVideoSuccessfully && reward) reward();
    FireOnVideoRewardedClosed();
    viewedRewardedVideoSuccessfully = false;
}

void LocalProviderMediation::ShowBanner() {
    if (provider_) provider_->ShowBanner(engine::AdsProvider::BannerPosition::Bottom);
}

void LocalProviderMediation::HideBanner() {
    if (provider_) provider_->HideBanner();
}

void LocalProviderMediation::DestroyBanner() {
    if (provider_) provider_->DestroyBanner();
}

void LocalProviderMediation::RefreshHouseAds() {
    if (provider_) provider_->RefreshHouseAds();
}

void LocalProviderMediation::Listen(int unit, const std::string& adState) {
    if (Is(adState, AD_STATE_FETCH_FAILED)) retryIn_[static_cast<size_t>(unit)] = FETCH_RETRY_SECONDS;
}

void LocalProviderMediation::Tick(float seconds) {
    for (size_t i = 0; i < retryIn_.size(); ++i) {
        // Idle units stay at -1 and are not counted down. With steps of half a second, 30 reaches
        // 0 after 60 ticks and the fetch goes out on the 61st.
        if (retryIn_[i] < 0 || (retryIn_[i] -= seconds) >= 0) continue;
        // Cleared before the fetch, so an empty result reported during that call can start a new
        // countdown.
        retryIn_[i] = -1;
        if (provider_) provider_->Fetch(static_cast<Unit>(i));
    }
    // Strictly more than the limit: with half-second steps the tenth tick reaches 5 and the
    // eleventh closes the request.
    if (interstitialWait_ >= 0 && (interstitialWait_ += seconds) > SHOW_ANSWER_SECONDS) InterstitialClosed();
    if (rewardedWait_ >= 0 && (rewardedWait_ += seconds) > SHOW_ANSWER_SECONDS) {
        viewedRewardedVideoSuccessfully = false;
        VideoRewardedClosed();
    }
}

}  // namespace game
