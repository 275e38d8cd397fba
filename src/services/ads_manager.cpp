/*
 * Holds what the game wants to do next while an advert is up. ShowInterstitial parks the
 * continuation in actionAfterAd and sets gatePending_; the module's callback reaches
 * ActionAfterAd, which a frame later takes the overlay down and runs whatever is parked. AdClicked
 * may swap the parked action in between.
 */
#include "src/services/ads_manager.hpp"

#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/services/ads_module.hpp"
#include "src/services/advert_link.hpp"
#include "src/services/scene_flow.hpp"

namespace game {

bool AdsManager::AdsEnabled() const {
    // A missing playerConfig counts as enabled, a missing module as disabled, so callers may use
    // adsModule unchecked once this returns true.
    return adsModule && (!playerConfig || playerConfig->adsEnabled);
}

void AdsManager::ShowInterstitial(std::function<void()> actionAfterInterstitial) {
    if (!AdsEnabled()) {
        if (actionAfterInterstitial) actionAfterInterstitial();
        return;
    }
    if (IsInterstitialAvailable()) {
        if (auto* screens = Implementer<IMiniLoading>::instance()) {
            screens->ShowMiniLoading();
            overlayShown_ = true;
        }
    }
    // Parked before the module is called, because AdsModule::ShowInterstitial can call back before
    // it returns, for instance when the interval has not run out.
    actionAfterAd = std::move(actionAfterInterstitial);
    gatePending_ = true;
    engine::Ref<AdsManager> self(this);
    adsModule->ShowInterstitial([self] {
        if (AdsManager* ads = self.get()) ads->ActionAfterAd();
    });
}

void AdsManager::ActionAfterAd() {
    RunAfterFrames(1, [this] {
        // Only an overlay this gate put up is taken down: restoring the screens' input otherwise
        // would bring back whatever state they had before some earlier change.
        if (overlayShown_) {
            overlayShown_ = false;
            if (auto* screens = Implementer<IMiniLoading>::instance()) screens->HideMiniLoading();
        }
        // Moved out and cleared before it runs, so an action that calls ShowInterstitial again
        // keeps its new continuation and pending flag.
        auto action = std::move(actionAfterAd);
        actionAfterAd = nullptr;
        gatePending_ = false;
        if (action) action();
    });
}

void AdsManager::OnEnable() {
    if (adsModule)
        KeepWhileActive(adsModule->ListenToAdClicks([this](const std::string& link) { AdClicked(link); }));
}

void AdsManager::AdClicked(const std::string& text) {
    const std::optional<AdvertLink> link = AdvertLink::Parse(text);
    AdvertLinkTarget* target = Singleton<AdvertLinkTarget>::instance();
    if (!link || !target) return;  // nowhere to go: what the game was doing goes on
    // The action may run later, when the target is gone, so it holds a Ref and checks it then.
    engine::Ref<AdvertLinkTarget> where(target);
    auto open = [where, to = *link] {
        if (AdvertLinkTarget* t = where.get()) t->Open(to);
    };
    if (gatePending_)
        actionAfterAd = std::move(open);
    else
        RunAfterFrames(1, std::move(open));
}

bool AdsManager::IsInterstitialAvailable() {
    return adsModule && adsModule->IsInterstitialAvailable();
}

bool AdsManager::IsVideoRewardedAvailable() {
    return AdsEnabled() && adsModule->IsVideoRewardedAvailable();
}

void AdsManager::ShowVideoRewarded(std::function<void()> successfulCallback) {
    if (AdsEnabled()) adsModule->ShowVideoRewarded(std::move(successfulCallback));
}

void AdsManager::ShowBanner() {
    if (AdsEnabled()) adsModule->ShowBanner();
}

void AdsManager::HideBanner() {
    if (AdsEnabled()) adsModule->HideBanner();
}

void AdsManager::DestroyBanner() {
    // Skips the adsEnabled check, so a banner can still be destroyed after the switch goes off.
    if (adsModule) adsModule->DestroyBanner();
}

}  // namespace game
