// The interstitial gate and the rewarded video, from the ads facade down to the local provider:
// the data manager starts them after consent, as in the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/sdk/ads_provider.hpp"
#include "engine/sdk/house_ad_banner.hpp"
#include "engine/sdk/house_ad_card.hpp"
#include "engine/ui/event_system.hpp"
#include "game/progression/progression_test_support.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/i_time_manager.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/services/ads_manager.hpp"
#include "src/services/ads_module.hpp"
#include "src/services/analytics_manager.hpp"
#include "src/services/local_provider_mediation.hpp"
#include "src/services/mediation_clock.hpp"
#include "src/services/social_manager.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/screens_controller.hpp"

namespace {

using engine::AdsProvider;
using Failure = engine::AdsProviderSettings::Failure;
using Unit = AdsProvider::Unit;

// The interval between interstitials, in seconds. It is also the exact value that the timer must
// show after a restart.
constexpr float INTERVAL = 10;

// Counts the pauses and resumes that the data manager passes on, so a test can tell a resume that
// was held back from one that was forwarded.
class RecordingTimeManager : public game::ITimeManager {
public:
    void Init() override {}
    void OverwriteData() override {}
    void ApplicationPause() override { ++pauses; }
    void ApplicationResume() override { ++resumes; }
    int pauses = 0, resumes = 0;
};

// The game's wiring, consent accepted, the provider scripted by `settings`.
struct AdsGame {
    // Builds the services in dependency order and leaves the game past consent with the provider's
    // first fetch over. The provider settings must be in place before the consent check, since
    // that check starts the ads services.
    explicit AdsGame(engine::AdsProviderSettings settings = {}) {
        mediation.publisherID = "0123456789abcdef0123456789abcdef";
        mediation.providerSettings = settings;
        module.mediationService = &mediation;
        module.currentTimer.timer = INTERVAL;
        engine::Scene& scene = h.engine().persistentScene();
        scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        back = scene.CreateGameObject("Backbutton")->AddComponent<game::Backbutton>();
        auto* overlay = scene.CreateGameObject("MiniLoadingUI");
        miniLoading = overlay->AddComponent<game::MiniLoadingUI>();
        overlay->SetActive(false);
        scene.CreateGameObject("Screens")->AddComponent<game::ScreensController>()->miniLoading.Reset(
            miniLoading);

        auto* go = scene.CreateGameObject("Services");
        // The object stays inactive while components are added and their pointers filled in, so
        // that activating it brings them up with everything they need already set.
        go->SetActive(false);
        ads = go->AddComponent<game::AdsManager>();
        ads->adsModule = &module;
        ads->playerConfig = &config;
        go->AddComponent<game::MediationClock>()->mediation = &mediation;
        data = go->AddComponent<game::DataManager>();
        data->playerConfigModule = &config;
        data->adsModule = &module;
        data->timeManager = &time;
        data->modules = {&config, &module};
        go->SetActive(true);
        h.Frame();
        config.AcceptCOPPA();  // as the consent screen does
        data->CheckCOPPAState();
        // Looked up after the consent check, which is what starts the provider.
        provider = &AdsProvider::Of(h.engine());
        // Waits just past the fetch delay, so an advert is ready unless the scripted failure
        // withholds it.
        h.Seconds(settings.fetchDelaySeconds + 0.1f);
    }
    // Hands the module 10.1 s at once, enough to pass the 10 s interval without running any
    // frames.
    void RunOutInterval() { module.AddTime(INTERVAL + 0.1f); }
    // The gate, with a continuation that counts its runs.
    void Gate() {
        ads->ShowInterstitial([this] { ++continued; });
    }
    bool OverlayUp() const { return miniLoading->gameObject().activeSelf(); }
    // The exact comparison works because frames alone do not move this timer here; time reaches it
    // through AddTime. A restarted interval still reads 10 after further seconds of simulated
    // time.
    bool IntervalFull() const {
        return !module.currentTimer.IsTimeReached() && module.currentTimer.GetCurrentTimer() == INTERVAL;
    }

    game::progression_test::TempDataFolder folder;
    engine::TestHarness h;
    game::PlayerConfigModule config;
    game::LocalProviderMediation mediation;
    game::AdsModule module;
    RecordingTimeManager time;
    game::AdsManager* ads = nullptr;
    game::DataManager* data = nullptr;
    game::Backbutton* back = nullptr;
    game::MiniLoadingUI* miniLoading = nullptr;
    AdsProvider* provider = nullptr;
    int continued = 0;
};

TEST(AdsGate, WithAdvertsDisabledTheContinuationRunsBeforeTheCallReturns) {
    AdsGame g;
    // The interval has run out and an advert is ready, so disabling adverts is the one thing that
    // keeps the gate from showing one.
    g.RunOutInterval();
    g.config.DisableAds();
    g.Gate();
    EXPECT_EQ(g.continued, 1);
    EXPECT_FALSE(g.OverlayUp());
    // A further second shows that no advert was merely delayed and that the continuation does not
    // run a second time.
    g.h.Seconds(1);
    EXPECT_FALSE(g.provider->showingAdvert());
    EXPECT_EQ(g.continued, 1);
}

// Before the interval has run out, or with nothing to show: no overlay, the continuation one frame
// later; an interval that ran out stays so, and the gate tries again once an advert comes.
TEST(AdsGate, WithoutAnAdvertTheContinuationRunsOneFrameLater) {
    struct Case {
        Failure failure;
        bool runOut;
    };
    // The first case has an advert but an interval that is still running; the second has an
    // interval that ran out but no advert. Each one alone is enough to keep the gate from showing
    // anything.
    for (const Case& c : {Case{Failure::None, false}, Case{Failure::NothingAvailable, true}}) {
        SCOPED_TRACE(c.runOut);
        AdsGame g({.failure = c.failure});
        if (c.runOut) g.RunOutInterval();
        g.Gate();
        // Unlike the path with adverts disabled, the continuation must not run inside the call; it
        // comes with the next frame.
        EXPECT_EQ(g.continued, 0);
        EXPECT_FALSE(g.OverlayUp());
        g.h.Frame();
        EXPECT_EQ(g.continued, 1);
        g.h.Seconds(1);
        EXPECT_EQ(g.continued, 1);
        EXPECT_FALSE(g.provider->showingAdvert());
        EXPECT_EQ(g.module.currentTimer.IsTimeReached(), c.runOut);
        if (!c.runOut) continue;
        g.provider->settings.failure = Failure::None;
        // A new setting takes effect at the next fetch, so the wait covers the retry pause plus
        // the fetch delay. No time is added to the interval, which shows that the empty attempt
        // left it run out.
        g.h.Seconds(game::LocalProviderMediation::FETCH_RETRY_SECONDS +
                    g.provider->settings.fetchDelaySeconds);
        g.Gate();
        // The overlay goes up within the call, while the advert itself appears a frame later.
        EXPECT_TRUE(g.OverlayUp());
        g.h.Frame();
        EXPECT_TRUE(g.provider->showingAdvert());
    }
}

TEST(AdsGate, AShownAdvertMarksTheDataManagerThenItsCloseRunsTheContinuationOnceAndRestartsTheInterval) {
    AdsGame g;
    g.RunOutInterval();
    ASSERT_TRUE(g.ads->IsInterstitialAvailable());
    g.Gate();
    EXPECT_TRUE(g.OverlayUp());
    g.h.Frame();
    ASSERT_TRUE(g.provider->showingAdvert());
    EXPECT_EQ(g.provider->impressions(Unit::Video), 1) << "the video unit goes first";
    EXPECT_EQ(g.provider->impressions(Unit::Interstitial), 0);
    // The mark is what lets the data manager tell a pause caused by the advert from the player
    // leaving the game.
    EXPECT_TRUE(g.data->showingAd);
    g.h.Seconds(engine::HouseAdCard::VIDEO_SECONDS + 0.1f);
    EXPECT_EQ(g.continued, 0);
    ASSERT_TRUE(uitest::Click(g.h, "CloseAd"));  // "hide" arrives at the end of the release frame
    // The click has closed the advert, but the gate answers a frame later: the count is still 0
    // and the overlay still up here, then 1 and down after the next frame.
    EXPECT_EQ(g.continued, 0);
    EXPECT_TRUE(g.OverlayUp());
    g.h.Frame();
    EXPECT_EQ(g.continued, 1);
    EXPECT_FALSE(g.OverlayUp());
    EXPECT_TRUE(g.IntervalFull());
    g.h.Seconds(2);
    EXPECT_EQ(g.continued, 1);
    // The next gate, with the interval full again, shows nothing.
    g.Gate();
    // The close restarted the interval, so this gate takes the path without an advert: one frame,
    // no overlay, and the count goes from 1 to 2.
    g.h.Frame();
    EXPECT_FALSE(g.provider->showingAdvert());
    EXPECT_EQ(g.continued, 2);
}

// A show that fails, or that the provider never answers, closes the gate as "hide" would.
TEST(AdsGate, AFailedOrUnansweredShowStillEndsTheWaitOnce) {
    struct Case {
        Failure failure;
        float closesWithin;
    };
    // In the first case the provider itself reports the failure; in the second nothing comes back
    // and the mediation's own time limit ends the wait. Each limit has 0.1 s added so that the
    // last frame falls past it.
    for (const Case& c :
         {Case{Failure::ShowThenFailed, AdsProvider::SHOW_THEN_FAIL_SECONDS + 0.1f},
          Case{Failure::NeverAnswers, game::LocalProviderMediation::SHOW_ANSWER_SECONDS + 0.1f}}) {
        SCOPED_TRACE(static_cast<int>(c.failure));
        AdsGame g({.failure = c.failure});
        g.RunOutInterval();
        g.Gate();
        ASSERT_TRUE(g.OverlayUp());
        g.h.Seconds(c.closesWithin);
        // One more frame, because the continuation runs on the frame after the gate closes, not in
        // the frame that closes it.
        g.h.Frame();
        EXPECT_EQ(g.continued, 1);
        EXPECT_FALSE(g.OverlayUp());
        EXPECT_FALSE(g.provider->showingAdvert());
        // Leaves time for a late answer or a second timeout, neither of which may run the
        // continuation again.
        g.h.Seconds(10);
        EXPECT_EQ(g.continued, 1);
    }
}

TEST(AdsRewarded, OnlyAVideoWatchedToTheEndRewardsAndEveryCloseRestartsTheInterval) {
    struct Case {
        Failure failure;
        float watched;
        bool rewarded;
    };
    // The cases are a video watched to its end, one closed after 3 s and one that fails by itself.
    // The first gives one reward and the others none, yet all three restart the interval.
    for (const Case& c : {Case{Failure::None, engine::HouseAdCard::VIDEO_SECONDS + 0.1f, true},
                          Case{Failure::None, 3, false}, Case{Failure::ShowThenFailed, 0, false}}) {
        SCOPED_TRACE(c.watched);
        AdsGame g({.failure = c.failure});
        g.RunOutInterval();
        int rewards = 0;
        ASSERT_TRUE(g.ads->IsVideoRewardedAvailable());
        g.ads->ShowVideoRewarded([&] { ++rewards; });
        g.h.Frame();
        ASSERT_TRUE(g.provider->showingAdvert());
        g.h.Seconds(c.watched);
        // A failed show leaves no close button to press; the wait below lets it run into its
        // failure instead.
        if (c.failure == Failure::None) {
            ASSERT_TRUE(uitest::Click(g.h, "CloseAd"));
        }
        g.h.Seconds(AdsProvider::SHOW_THEN_FAIL_SECONDS + 0.1f);
        EXPECT_FALSE(g.provider->showingAdvert());
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0);
        EXPECT_TRUE(g.IntervalFull());
    }
}

// A reward belongs to the request that asked for it: neither a request nothing could serve nor one
// the provider left unanswered is rewarded by a result that turns up later.
TEST(AdsRewarded, ALateResultNeverRewardsAnEarlierRequest) {
    AdsGame g({.failure = Failure::NothingAvailable});
    int unserved = 0, unanswered = 0, watched = 0;
    g.ads->ShowVideoRewarded([&] { ++unserved; });
    // Calls the listener directly to imitate a completed result arriving after the request.
    // Nothing could be shown for that request, so its callback must no longer be waiting.
    g.mediation.RewardedListener(game::LocalProviderMediation::AD_STATE_INCENTIVIZED_RESULT_COMPLETE, "");
    EXPECT_EQ(unserved, 0);

    g.provider->settings.failure = Failure::NeverAnswers;
    // Lets the next fetch bring an advert, so that this request fails for lack of an answer and
    // not for lack of an advert.
    g.h.Seconds(game::LocalProviderMediation::FETCH_RETRY_SECONDS + g.provider->settings.fetchDelaySeconds);
    ASSERT_TRUE(g.ads->IsVideoRewardedAvailable());
    g.ads->ShowVideoRewarded([&] { ++unanswered; });
    // Runs past the mediation's time limit, which abandons the request. The completed result sent
    // afterwards must find no callback to reward.
    g.h.Seconds(game::LocalProviderMediation::SHOW_ANSWER_SECONDS + 0.1f);
    EXPECT_TRUE(g.IntervalFull()) << "closed as abandoned";
    g.mediation.RewardedListener(game::LocalProviderMediation::AD_STATE_INCENTIVIZED_RESULT_COMPLETE, "");
    EXPECT_EQ(unanswered, 0);

    g.provider->settings.failure = Failure::None;
    g.ads->ShowVideoRewarded([&] { ++watched; });  // the unit still holds its advert
    g.h.Seconds(engine::HouseAdCard::VIDEO_SECONDS + 0.1f);
    ASSERT_TRUE(uitest::Click(g.h, "CloseAd"));
    // The third request is answered normally and earns its single reward, while the two earlier
    // callbacks stay at 0 even though a real completion has now arrived.
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(unserved + unanswered, 0);
}

// The provider pauses and resumes the application around its advert: the pause saves, and the
// time away behind the advert reaches no timer; the next real pause and resume count again.
TEST(AdsPause, TimeBehindAnAdvertIsNotBackgroundTime) {
    AdsGame g;
    g.RunOutInterval();
    g.Gate();
    g.h.Frame();
    ASSERT_TRUE(g.provider->showingAdvert());
    // The pause reaches the time manager as usual, but the matching resume does not: after the
    // close the counts are one pause and no resumes.
    EXPECT_EQ(g.time.pauses, 1);
    g.h.Seconds(engine::HouseAdCard::VIDEO_SECONDS + 0.1f);
    ASSERT_TRUE(uitest::Click(g.h, "CloseAd"));
    EXPECT_EQ(g.time.resumes, 0);
    EXPECT_FALSE(g.data->showingAd);
    // A pause and resume with no advert showing. The mark is already down, so this resume is
    // forwarded and the count goes from 0 to 1.
    g.h.engine().SendApplicationPause(true);
    g.h.engine().SendApplicationPause(false);
    EXPECT_EQ(g.time.resumes, 1);
}

TEST(AdsBackKey, EscapeClosesTheAdvertBeforeItWalksTheBackStack) {
    AdsGame g;
    int walked = 0;
    // Registered before the advert opens, so the action is there to be walked if the key press
    // gets past the advert.
    g.back->AddAction([&] { ++walked; });
    g.RunOutInterval();
    g.Gate();
    g.h.Seconds(engine::HouseAdCard::VIDEO_SECONDS + 0.1f);
    // The advert stays up after its video has ended; it takes a key press or a click to close it.
    ASSERT_TRUE(g.provider->showingAdvert());
    g.h.BackKey();
    g.h.Frame();
    EXPECT_FALSE(g.provider->showingAdvert());
    EXPECT_EQ(walked, 0);
    // The gate's continuation needs this extra frame after the close. The second key press then
    // finds no advert and reaches the back stack, so walked becomes 1.
    g.h.Frame();
    EXPECT_EQ(g.continued, 1);
    g.h.BackKey();
    g.h.Frame();
    EXPECT_EQ(walked, 1);
}

// The fixture's constructor has already given consent and run the check, so the banner should be
// up with no further call. The bottom inset must match the banner's height so that layouts using
// it leave that strip free.
TEST(AdsBanner, TheConsentCheckShowsTheBannerOnceConsentIsGiven) {
    AdsGame g;
    EXPECT_TRUE(g.provider->bannerVisible());
    EXPECT_EQ(engine::Screen::bottomInset(), engine::HouseAdBanner::HEIGHT);
}

// The consent check starts, in this order, the ads module, the banner, analytics and the leaderboard.
TEST(AdsConsent, TheConsentCheckStartsTheServicesInOrder) {
    // Logs the two calls whose order matters here and answers the rest with the least that works.
    // The interstitial runs its continuation at once, so a caller is not left waiting.
    struct LoggingMediation : game::MediationService {
        void Init() override { log->push_back("ads"); }
        void ShowInterstitial(std::function<void()> a) override { a(); }
        void ShowBanner() override { log->push_back("banner"); }
        void HideBanner() override {}
        void DestroyBanner() override {}
        void ShowVideoRewarded(std::function<void()>) override {}
        bool IsInterstitialAvailable() override { return false; }
        bool IsVideoRewardedAvailable() override { return false; }
        std::vector<std::string>* log = nullptr;
    };
    // Analytics has no fake of its own, so this one checks on entry whether the analytics
    // controller exists. One log entry thus proves that analytics was started before the
    // leaderboard.
    struct LoggingSocial : game::SocialManager {
        void Init() override {
            auto* analytics = game::Singleton<game::AnalyticsManager>::instance();
            log->push_back(analytics && analytics->analyticsController ? "analytics, social" : "social");
        }
        std::vector<std::string>* log = nullptr;
    };
    // Declared before the engine so that it outlives the components that hold a pointer to it.
    std::vector<std::string> log;
    game::progression_test::TempDataFolder folder;
    engine::TestHarness h;
    game::PlayerConfigModule config;
    LoggingMediation mediation;
    mediation.log = &log;
    game::AdsModule module;
    module.mediationService = &mediation;
    auto* go = h.engine().persistentScene().CreateGameObject("Services");
    go->SetActive(false);
    // Social is added before analytics and ads, the reverse of the expected start order, so a
    // passing test shows that the order comes from the consent check and not from the order of the
    // components.
    go->AddComponent<LoggingSocial>()->log = &log;
    go->AddComponent<game::AnalyticsManager>()->playerConfig = &config;
    auto* ads = go->AddComponent<game::AdsManager>();
    ads->adsModule = &module;
    ads->playerConfig = &config;
    auto* data = go->AddComponent<game::DataManager>();
    data->playerConfigModule = &config;
    data->adsModule = &module;
    data->modules = {&config, &module};
    go->SetActive(true);
    EXPECT_TRUE(log.empty()) << "nothing before consent";
    config.AcceptCOPPA();
    data->CheckCOPPAState();
    // No frame runs between the check and this line, so all the services must be started inside
    // the call. Four services give three entries because the last entry covers both analytics and
    // social.
    EXPECT_EQ(log, (std::vector<std::string>{"ads", "banner", "analytics, social"}));
}

}  // namespace
