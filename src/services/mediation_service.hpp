#pragma once
// The advert mediation the ads module drives: a configuration object that exists for the whole
// run. Its events tell the game when an interstitial or rewarded video closed, when an advert
// went on screen, and where a tapped advert leads (its link, before the advert reports closing).
#include <functional>
#include <string>

#include "engine/core/event.hpp"

namespace game {

class MediationService {
public:
    virtual ~MediationService() = default;

    virtual void Init() = 0;
    virtual void ShowInterstitial(std::function<void()> actionAfterAd) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowVideoRewarded(std::function<void()> successfulCallback) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsVideoRewardedAvailable() = 0;
    // What the house adverts say has changed (a level started, a level was passed).
    virtual void RefreshHouseAds() {}

    void FireOnInterstitialClosed() { OnInterstitialClosed.Raise(); }
    void FireOnVideoRewardedClosed() { OnVideoRewardedClosed.Raise(); }
    void FireOnShowingAd() { OnShowingAd.Raise(); }
    void FireOnAdClicked(const std::string& link) { OnAdClicked.Raise(link); }

    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnVideoRewardedClosed;
    engine::Event<> OnShowingAd;
    engine::Event<const std::string&> OnAdClicked;
};

}  // namespace game
