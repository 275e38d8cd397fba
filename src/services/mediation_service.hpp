#pragma once
// The advert mediation the ads module drives: a configuration object that exists for the whole
// run. Its three events tell the game when an interstitial or rewarded video closed and when an
// advert went on screen.
#include <functional>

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

    void FireOnInterstitialClosed() { OnInterstitialClosed.Raise(); }
    void FireOnVideoRewardedClosed() { OnVideoRewardedClosed.Raise(); }
    void FireOnShowingAd() { OnShowingAd.Raise(); }

    engine::Event<> OnInterstitialClosed;
    engine::Event<> OnVideoRewardedClosed;
    engine::Event<> OnShowingAd;
};

}  // namespace game
