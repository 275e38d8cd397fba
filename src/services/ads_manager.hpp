#pragma once
// Facade of advertising for the rest of the game. It honours the player's adsEnabled switch,
// covers the screens with the mini-loading overlay while an interstitial is about to show, and
// runs the caller's continuation once: one frame after the advert is over (or after the call when
// none shows), or at once, before returning, with adverts disabled. Without a module (developer
// runs) it behaves as with adverts disabled.
// A tap on an advert's button leads where the advert says (through the menu's AdvertLinkTarget).
// While the gate holds a continuation, the tap's destination takes its place, so the player
// sees one transition; otherwise (the banner, the rewarded video) it follows a frame later.
//
// - `AdsModule` (save-backed: `adsModuleSG.currentTimerInterstitials`) owns the interval
//   (`ads.interstitialIntervalSeconds`, 180 s of play), fed through `IAdsModule::AddTime` by the
//   time manager; `InitAdsServices` starts the mediation and a full interval once per run, and
//   every advert closed restarts it. `AdsManager` is the facade: with adverts disabled (or no module,
//   as in developer runs) the continuation runs before the call returns; otherwise the mini-loading
//   overlay goes up when an advert will show and the continuation runs one frame after the advert
//   closed, or one frame after the call when none shows. Only an overlay the gate put up is taken
//   down again.
//
// - The developer entry points build the services with `outsideServices` false: no ads facade, no
//   provider, no banner.
//
// - Advert buttons: a tap on a card's call to action (`AdvertAction`) closes the card; the provider
//   hands the advert's link to `openLink` just before it reports "click" and the close, and the
//   banner's (`BannerAction`) hands it on and shows its next advert. The mediation raises
//   `OnAdClicked(link)`; `AdsManager` parses it (`AdvertLink`: "level/N", "grid/N", "leaderboard")
//   and finds the menu scene's `AdvertLinkTarget` (src/services owns the interface; `AdvertLinks`
//   in src/ui implements it). While the gate holds a continuation, the link's destination replaces
//   it, so the player sees one transition and no restart or next level behind it; otherwise it
//   follows one frame later. "Play" plays that level (`GameController::PlayLevel` from a level,
//   as the grid does from the menus), "Find them" opens the grid on the page of the lowest
//   unlocked level with stars to find, "Join in" opens the grid and the leaderboard over it
//   (signing in first, as the grid's button does). Tests: tests/e2e/advert_links_test.cpp (each
//   card from the gate after an automatic restart and as the banner),
//   tests/game/services/house_ads_test.cpp.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "src/progression/outside_services.hpp"

namespace game {

class AdsModule;
class PlayerConfigModule;

class AdsManager : public engine::Component, public IBannerAds {
public:
    AdsModule* adsModule = nullptr;              // configured
    PlayerConfigModule* playerConfig = nullptr;  // configured
    std::function<void()> actionAfterAd;

    virtual void ShowInterstitial(std::function<void()> actionAfterInterstitial);
    bool IsInterstitialAvailable();
    bool IsVideoRewardedAvailable();
    // The reward runs only if the video is watched to the end.
    void ShowVideoRewarded(std::function<void()> successfulCallback);
    void ShowBanner() override;
    void HideBanner();
    void DestroyBanner();
    void ActionAfterAd();
    void AdClicked(const std::string& link);

    void OnEnable() override;

private:
    bool AdsEnabled() const;

    bool overlayShown_ = false;
    bool gatePending_ = false;  // from a gate's call until its continuation runs
};

}  // namespace game
