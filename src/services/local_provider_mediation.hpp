#pragma once
// The mediation over the engine's local advert provider. The interstitial gate shows the video
// unit when it has an advert, else the interstitial unit; the rewarded video is the incentivized
// unit. Display states arrive as exact, case-sensitive texts.
// Beyond what the provider promises: a "failed" after a show request closes it as "hide" does (for
// the rewarded video: as abandoned), and so does a request that hears nothing for
// SHOW_ANSWER_SECONDS, so no continuation waits for ever. A rewarded callback belongs to one
// request only: it is dropped when that request closes or cannot be served. A unit whose fetch
// came back empty asks again after FETCH_RETRY_SECONDS, so a gate that found nothing can later
// find an advert. A tap on an advert's button raises OnAdClicked with its link; the "click" state
// that follows it changes nothing more.
//
// - `src/services`: `MediationService` (eight operations, three events) and its one implementation
//   `LocalProviderMediation`, which shows the video unit when it has an advert, else the
//   interstitial unit, and serves the rewarded video from the incentivized unit. Mends over the
//   provider's promises: a "failed" after a show request closes it as "hide" does (the rewarded
//   video as abandoned); a request without any answer for `SHOW_ANSWER_SECONDS` (5 s, counted by
//   `MediationClock`) is closed the same way; a rewarded callback belongs to its request and is
//   dropped when it closes or cannot be served; an empty fetch is asked again after 30 s.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/sdk/ads_provider.hpp"
#include "engine/sdk/ads_provider_settings.hpp"
#include "engine/sdk/house_ad.hpp"
#include "src/services/mediation_service.hpp"

namespace engine {
class AdsProvider;
}

namespace game {

class LocalProviderMediation : public MediationService {
public:
    // The listener's states, as the provider reports them (one set of texts for both sides).
    static constexpr const char* AD_STATE_SHOW = engine::AdsProvider::SHOW;
    static constexpr const char* AD_STATE_HIDE = engine::AdsProvider::HIDE;
    static constexpr const char* AD_STATE_CLICK = engine::AdsProvider::CLICK;
    static constexpr const char* AD_STATE_FAILED = engine::AdsProvider::FAILED;
    static constexpr const char* AD_STATE_AVAILABLE = engine::AdsProvider::AVAILABLE;
    static constexpr const char* AD_STATE_FETCH_FAILED = engine::AdsProvider::FETCH_FAILED;
    static constexpr const char* AD_STATE_AUDIO_STARTING = engine::AdsProvider::AUDIO_STARTING;
    static constexpr const char* AD_STATE_AUDIO_FINISHED = engine::AdsProvider::AUDIO_FINISHED;
    static constexpr const char* AD_STATE_INCENTIVIZED_RESULT_COMPLETE =
        engine::AdsProvider::INCENTIVIZED_COMPLETE;
    static constexpr const char* AD_STATE_INCENTIVIZED_RESULT_INCOMPLETE =
        engine::AdsProvider::INCENTIVIZED_INCOMPLETE;

    static constexpr float SHOW_ANSWER_SECONDS = 5;   // real seconds
    static constexpr float FETCH_RETRY_SECONDS = 30;  // after a unit's fetch came back empty

    LocalProviderMediation() = default;
    ~LocalProviderMediation() override;
    LocalProviderMediation(const LocalProviderMediation&) = delete;
    LocalProviderMediation& operator=(const LocalProviderMediation&) = delete;

    void Init() override;
    void ShowInterstitial(std::function<void()> action) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowVideoRewarded(std::function<void()> successfulCallback) override;
    bool IsInterstitialAvailable() override;
    bool IsVideoRewardedAvailable() override;
    void RefreshHouseAds() override;

    void InterstitialListener(const std::string& adState, const std::string& adTag);
    void InterstitialClosed();
    void RewardedListener(const std::string& adState, const std::string& adTag);
    void VideoRewardedClosed();
    // Every frame with real seconds: closes show requests the provider left unanswered.
    void Tick(float seconds);

    // Configured.
    std::string publisherID;
    engine::AdsProviderSettings providerSettings;
    std::function<std::vector<engine::HouseAd>()> houseAds;

    std::function<void()> successfulVideoRewardedCallback;
    std::function<void()> actionAfterInterstitial;
    bool viewedRewardedVideoSuccessfully = false;

private:
    void Listen(int unit, const std::string& adState);

    engine::AdsProvider* provider_ = nullptr;   // the engine's, from Init on
    std::array<float, 3> retryIn_{-1, -1, -1};  // per provider unit; < 0: no fetch to retry
    float interstitialWait_ = -1;               // seconds a show request has gone unanswered; < 0: none
    float rewardedWait_ = -1;
    bool interstitialRequested_ = false;  // a show request not closed yet
    bool rewardedRequested_ = false;
};

}  // namespace game
