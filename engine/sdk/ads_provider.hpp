#pragma once
// The local advert provider: the mediation SDK the game drives, serving the game's own house
// adverts. It works as a mobile SDK does: units fetch one advert at a time (taking a moment, and
// possibly failing), a shown advert covers the whole screen and pauses the application (and game
// time) until it closes, and every outcome reaches the unit's listener later, at the end of a
// frame on the main thread, as (state, tag) texts. The banner runs a strip along the bottom and
// reserves it (Screen::bottomInset) while it shows. A tap on an advert's call to action closes a
// card (reported as "click", then as a close) and hands the advert's link to `openLink`, as an
// SDK opens an advert's page; the banner moves on to its next advert.
// Installed on first use; its counts live in STATE_FILE_NAME in the data folder.
//
// - `engine/sdk/AdsProvider` is the mediation SDK the game drives, an `EngineSystem` installed on
//   first use (`AdsProvider::Of`). It serves house adverts (`HouseAd`: headline, body, picture, call
//   to action, link) that the game writes in its own art (`src/services/house_ads.cpp`: the lowest
//   unlocked level not yet passed other than the one on screen, the star total while stars are
//   missing, the leaderboard, with no claim of other players on a board kept on this computer) and
//   that it asks for at every show; `RefreshHouseAds` makes the banner read its advert again
//   (`HouseAdsRefresher`, on `GameController::OnLevelStarted` and `OnLevelWon`). Units
//   (interstitial, video, incentivized) fetch one advert at a time; a fetch takes
//   `fetchDelaySeconds` of real time and fills with `fillRate` (its own seeded generator). Every
//   answer reaches the unit's listener as (state, tag) texts at the end of a frame, never inside the
//   call that caused it, as a mobile SDK answers on the main thread later.
//
// - A shown advert is a `HouseAdCard` on an overlay canvas above everything, whose backdrop takes
//   every touch: a still card (interstitial, `CloseAd` after 2 s), a timed card (video: 8 s of
//   animation, countdown `AdCountdown` and progress bar, `CloseAd` at the end) or a rewarded card
//   (the same countdown, closable at any time: complete only if the countdown ran out). The provider
//   reports "show", then pauses the application (`SendApplicationPause(true)`, so the data manager
//   saves) and holds game time at 0; on close it restores the time scale and resumes the
//   application before it reports the outcome ("audio_finisehd", the rewarded result, "hide"). So
//   the data manager's `showingAd` is set before the pause and cleared by the resume that ends the
//   advert: the time behind it is never background time, and the flag cannot reach a later resume.
//
// - The back key: `EngineSystem::TakeBackKey` offers it to the systems before the frame's input is
//   set; while a card is up the provider takes it (closing the card once it can be closed), so
//   Escape never walks the back stack under an advert.
//
// - The banner (`HouseAdBanner`, element `Banner`) is a 90-pixel strip along the bottom of the
//   reference screen, fetched like a unit and refreshed every 30 s. While it shows, the provider sets
//   `Screen::bottomInset()`; `LevelViewFit` on each level camera fits the whole authored view
//   between that strip and the play HUD along the top (`Screen::topInset()`, set by the play HUD), keeping
//   `FIELD_CLEARANCE` (24 reference pixels) free next to each covered edge: it widens the view and
//   shifts it (the backdrop grows with it), and strokes follow because drawing converts through that
//   camera. Level files keep their world coordinates. The menus keep their layout: nothing of theirs
//   lies in the bottom 95 pixels.
//
// - Provider settings (`AdsProviderSettings`, from `ads.provider` in settings.json): fill rate,
//   fetch delay, refetch after each show, and the scripted failures `NothingAvailable` (every fetch
//   "fetch_failed"), `ShowThenFailed` ("show", then "failed" after a second) and `NeverAnswers`
//   (show requests swallowed). Its impression counts and card rotation live in `ads_provider.json`
//   in the data folder (a damaged file only restarts the counts).
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/sdk/ads_provider_settings.hpp"
#include "engine/sdk/house_ad.hpp"

namespace engine {

class Engine;
class HouseAdBanner;
class HouseAdCard;

class AdsProvider : public EngineSystem {
public:
    enum class Unit { Interstitial, Video, Incentivized };
    enum class BannerPosition { Bottom };
    using Listener = std::function<void(const std::string& state, const std::string& tag)>;

    // The states it reports.
    static constexpr const char* SHOW = "show";
    static constexpr const char* HIDE = "hide";
    static constexpr const char* CLICK = "click";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* AVAILABLE = "available";
    static constexpr const char* FETCH_FAILED = "fetch_failed";
    static constexpr const char* AUDIO_STARTING = "audio_starting";
    static constexpr const char* AUDIO_FINISHED = "audio_finisehd";  // the SDK's own spelling
    static constexpr const char* INCENTIVIZED_COMPLETE = "incentivized_result_complete";
    static constexpr const char* INCENTIVIZED_INCOMPLETE = "incentivized_result_incomplete";

    static constexpr const char* STATE_FILE_NAME = "ads_provider.json";
    static constexpr float SHOW_THEN_FAIL_SECONDS = 1;
    static constexpr float BANNER_REFRESH_SECONDS = 30;

    explicit AdsProvider(Engine& engine);
    ~AdsProvider() override;

    static AdsProvider& Of(Engine& engine);

    AdsProviderSettings settings;
    // The adverts to serve, asked for at every show so they are current; cards rotate through them.
    std::function<std::vector<HouseAd>()> houseAds;
    // Where a tapped advert leads; for a card, called just before its "click" is reported.
    std::function<void(const std::string& link)> openLink;

    void SetConsent(bool granted) { consent_ = granted; }
    bool consentGranted() const { return consent_; }
    void SetListener(Unit unit, Listener listener);
    // An empty publisher identifier is refused. Nothing is fetched or shown before a start.
    bool Start(const std::string& publisherId, int flags);
    bool started() const { return started_; }
    void Fetch(Unit unit);
    bool IsAvailable(Unit unit) const;
    // Reports "failed" when the unit has nothing or another advert is on screen.
    void Show(Unit unit);
    void ShowBanner(BannerPosition position);
    void HideBanner();
    void DestroyBanner();
    // What the adverts say has changed: the banner shows its advert again as it now reads.
    void RefreshHouseAds();

    bool showingAdvert() const { return card_ != nullptr; }
    bool bannerVisible() const;
    int impressions(Unit unit) const { return impressions_[Index(unit)]; }

    void EndOfFrame() override;
    // While a card is up the back key is its own: it closes the card once the card can be closed.
    bool TakeBackKey() override;

private:
    enum class Fill { Empty, Fetching, Ready };
    enum class AppChange { None, Pause, Resume };
    struct UnitState {
        Listener listener;
        Fill fill = Fill::Empty;
        float fetchLeft = 0;
    };
    struct Report {
        Unit unit;
        std::string state;
        AppChange app = AppChange::None;
        std::string link;  // of a "click"
    };

    static int Index(Unit unit) { return static_cast<int>(unit); }
    void Queue(Unit unit, std::string state, AppChange app = AppChange::None, std::string link = {});
    void Deliver();
    void TickFetches(float seconds);
    bool DrawFill();
    void TickCard(float seconds);
    void CloseCard(bool failed);
    void TickBanner(float seconds);
    void UpdateInset();
    HouseAd NextAd();
    HouseAd AdAt(int slot) const;
    void LoadState();
    void SaveState() const;

    Engine& engine_;
    bool consent_ = false;
    bool started_ = false;
    std::array<UnitState, 3> units_;
    std::deque<Report> reports_;
    std::minstd_rand random_;

    std::unique_ptr<HouseAdCard> card_;
    Unit cardUnit_ = Unit::Interstitial;
    bool cardFresh_ = false;  // shown this frame: its time starts with the next
    bool closeRequested_ = false;
    bool actionRequested_ = false;
    std::string cardLink_;
    float failIn_ = -1;
    float savedTimeScale_ = 1;

    std::unique_ptr<HouseAdBanner> banner_;
    bool bannerWanted_ = false;
    bool bannerFetching_ = false;
    float bannerTimer_ = 0;
    int bannerSlot_ = 0;  // its advert's place in the rotation
    bool bannerActionRequested_ = false;
    std::string bannerLink_;

    std::array<int, 4> impressions_{};  // the three units, then the banner
    int rotation_ = 0;
};

}  // namespace engine
