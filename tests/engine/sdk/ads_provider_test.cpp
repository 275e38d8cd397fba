// The local advert provider as the mediation sees it: answers come later, at the end of a frame,
// and an advert on screen pauses the application and game time until it closes.
#include "engine/sdk/ads_provider.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/sdk/house_ad.hpp"
#include "engine/sdk/house_ad_banner.hpp"
#include "engine/sdk/house_ad_card.hpp"
#include "engine/ui/event_system.hpp"
#include "support/scratch_folder.hpp"

using namespace engine;
using Unit = AdsProvider::Unit;
using Failure = AdsProviderSettings::Failure;

namespace {

// Records what the application was told, and whether the game saw the back key.
class AppWatcher : public Component {
public:
    // Both the watcher and the provider's listeners append to the same log, so a test can check
    // the order in which pauses, resumes and reports arrive, not just that they arrived.
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void Update() override {
        if (Input::GetBackKeyDown()) log->push_back("game back key");
    }
    // Borrowed from the fixture and used without a null check, so it has to be set right after
    // AddComponent, before a pause or a back key can reach the watcher.
    std::vector<std::string>* log = nullptr;
};

class AdsProviderTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        Scene& scene = h.engine().persistentScene();
        scene.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
        scene.CreateGameObject("Watcher")->AddComponent<AppWatcher>()->log = &log;
    }
    // A started provider whose units log their reports as "unit:state".
    AdsProvider& Started(AdsProviderSettings settings = {}) {
        // The provider belongs to the engine, so a test that calls this once for each of its cases
        // gets the same provider again. The settings and listeners of the previous case are then
        // replaced, and Start has to return true for a provider that is already running.
        AdsProvider& p = AdsProvider::Of(h.engine());
        p.settings = settings;
        for (Unit u : {Unit::Interstitial, Unit::Video, Unit::Incentivized})
            p.SetListener(u, [this](const std::string& state, const std::string& tag) {
                log.push_back(tag + ":" + state);
            });
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function must return a reference.
        EXPECT_TRUE(p.Start("0123456789abcdef0123456789abcdef", 0));
        return p;
    }
    // Leaves the unit with an advert ready and the log empty. The wait ends 0.05 seconds after the
    // fetch delay, and clearing the log drops the "available" report, so tests see only what Show
    // causes. Needs a started provider, since a fetch before the start does nothing.
    void Fill(AdsProvider& p, Unit unit) {
        p.Fetch(unit);
        h.Seconds(p.settings.fetchDelaySeconds + 0.05f);
        ASSERT_TRUE(p.IsAvailable(unit));
        log.clear();
    }

    TestHarness h;
    std::vector<std::string> log;
};

TEST_F(AdsProviderTest, FetchesAnswerAfterTheirDelayAndCanComeBackEmpty) {
    struct Case {
        Failure failure;
        float fillRate;
        const char* report;
    };
    // A fill rate of 0 has to look the same to the listener as the scripted NothingAvailable: one
    // "fetch_failed" report and no advert.
    for (const Case& c :
         {Case{Failure::None, 1, "video:available"}, Case{Failure::NothingAvailable, 1, "video:fetch_failed"},
          Case{Failure::None, 0, "video:fetch_failed"}}) {
        // A fresh engine for each case, because the first check needs a provider that has not been
        // started yet.
        TestHarness run;
        AdsProvider& p = AdsProvider::Of(run.engine());
        p.settings.failure = c.failure;
        p.settings.fillRate = c.fillRate;
        std::vector<std::string> reports;
        p.SetListener(Unit::Video, [&](const std::string& s, const std::string& tag) {
            reports.push_back(tag + ":" + s);
        });
        p.Fetch(Unit::Video);  // before the start: nothing happens
        run.Seconds(3);
        EXPECT_TRUE(reports.empty());
        ASSERT_TRUE(p.Start("0123456789abcdef0123456789abcdef", 0));
        p.Fetch(Unit::Video);
        // Stops 0.1 seconds short of the delay, where no answer may have come. The next 0.2
        // seconds end 0.1 past it, so the answer is pinned to that window.
        run.Seconds(p.settings.fetchDelaySeconds - 0.1f);
        EXPECT_TRUE(reports.empty());
        run.Seconds(0.2f);
        EXPECT_EQ(reports, std::vector<std::string>{c.report});
        EXPECT_EQ(p.IsAvailable(Unit::Video), std::string(c.report) == "video:available");
    }
}

TEST_F(AdsProviderTest, AShownInterstitialPausesTheGameUntilItsCloseButtonOrTheBackKeyClosesIt) {
    AdsProvider& p = Started();
    Fill(p, Unit::Interstitial);
    // A scale other than the usual 1 shows that closing the advert restores the earlier value
    // instead of resetting it to 1.
    Time::SetTimeScale(0.5f);
    p.Show(Unit::Interstitial);
    EXPECT_TRUE(log.empty()) << "answers never come inside the call";
    h.Frame();
    // The show is reported before the application pauses. On closing, the resume comes first and
    // the hide report after it.
    EXPECT_EQ(log, (std::vector<std::string>{"interstitial:show", "pause"}));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(uitest::Ready("CloseAd"));
    // Before the close button shows, the back key is swallowed: the advert stays, the game hears nothing.
    h.BackKey();
    h.Frame();
    EXPECT_TRUE(p.showingAdvert());
    // The time scale is 0 while the advert is up, yet the close button must still appear, so its
    // delay cannot be counted in scaled game time.
    h.Seconds(HouseAdCard::CLOSE_DELAY);
    ASSERT_TRUE(uitest::Ready("CloseAd"));
    log.clear();
    // The same key that was swallowed above now closes the advert. The log holds no "game back
    // key" entry, so the key is still kept from the game.
    h.BackKey();
    h.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"resume", "interstitial:hide"}));
    EXPECT_FALSE(p.showingAdvert());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // It fetches its next advert, and the click route closes it as well.
    h.Seconds(p.settings.fetchDelaySeconds + 0.05f);
    // No Fetch was called since the first advert closed: the provider asked for this one by
    // itself.
    ASSERT_TRUE(p.IsAvailable(Unit::Interstitial));
    p.Show(Unit::Interstitial);
    h.Seconds(HouseAdCard::CLOSE_DELAY + 0.1f);
    log.clear();
    ASSERT_TRUE(uitest::Click(h, "CloseAd"));
    EXPECT_EQ(log, (std::vector<std::string>{"resume", "interstitial:hide"}));
    // Both shows count, whichever way the advert was closed.
    EXPECT_EQ(p.impressions(Unit::Interstitial), 2);
}

TEST_F(AdsProviderTest, ARewardedVideoIsCompleteOnlyWhenItsCountdownRanOut) {
    struct Case {
        float watched;
        const char* result;
    };
    // Two seconds leave the countdown running, while 0.1 seconds past VIDEO_SECONDS let it run
    // out. The click on the close button is the same in both cases, so only the time watched
    // decides the result.
    for (const Case& c :
         {Case{2, "incentivized:incentivized_result_incomplete"},
          Case{HouseAdCard::VIDEO_SECONDS + 0.1f, "incentivized:incentivized_result_complete"}}) {
        SCOPED_TRACE(c.watched);
        AdsProvider& p = Started();
        Fill(p, Unit::Incentivized);
        p.Show(Unit::Incentivized);
        h.Frame();
        EXPECT_TRUE(uitest::Ready("CloseAd")) << "a rewarded video can always be left";
        EXPECT_TRUE(uitest::Ready("AdCountdown"));
        h.Seconds(c.watched);
        log.clear();
        ASSERT_TRUE(uitest::Click(h, "CloseAd"));
        // The result is reported after the end of the audio and before the hide, so a listener
        // knows whether to give the reward by the time it hears of the close.
        EXPECT_EQ(log, (std::vector<std::string>{"resume", "incentivized:audio_finisehd", c.result,
                                                 "incentivized:hide"}));
        // Lets the provider's own fetch after the close finish before the next case sets up the
        // same unit again.
        h.Seconds(p.settings.fetchDelaySeconds + 0.1f);
    }
}

TEST_F(AdsProviderTest, AVideoOffersItsCloseButtonOnlyAtTheEndOfItsCountdown) {
    AdsProvider& p = Started();
    Fill(p, Unit::Video);
    p.Show(Unit::Video);
    // Half a second before the countdown ends there is no close button yet, and the back key must
    // not serve as a way round it.
    h.Seconds(HouseAdCard::VIDEO_SECONDS - 0.5f);
    EXPECT_FALSE(uitest::Ready("CloseAd"));
    h.BackKey();
    h.Frame();
    EXPECT_TRUE(p.showingAdvert());
    ASSERT_TRUE(uitest::WaitFor(h, "CloseAd", 60));
}

TEST_F(AdsProviderTest, ScriptedFailuresOfAShow) {
    {
        // This failure comes after the advert is already up: the show is reported and the game
        // paused, then SHOW_THEN_FAIL_SECONDS later the game resumes and "failed" takes the place
        // of "hide".
        AdsProvider& p = Started({.failure = Failure::ShowThenFailed});
        Fill(p, Unit::Interstitial);
        p.Show(Unit::Interstitial);
        h.Seconds(AdsProvider::SHOW_THEN_FAIL_SECONDS + 0.1f);
        EXPECT_EQ(log,
                  (std::vector<std::string>{"interstitial:show", "pause", "resume", "interstitial:failed"}));
        EXPECT_FALSE(p.showingAdvert());
        log.clear();
        p.Show(Unit::Video);  // nothing fetched: refused, later
        h.Frame();
        EXPECT_EQ(log, std::vector<std::string>{"video:failed"});
    }
    AdsProvider& p = AdsProvider::Of(h.engine());
    // Changed on the running provider, after the refetch has begun. That fetch still succeeds, so
    // it is the show that goes unanswered.
    p.settings.failure = Failure::NeverAnswers;
    h.Seconds(p.settings.fetchDelaySeconds + 0.1f);  // the interstitial refetched after its failure
    ASSERT_TRUE(p.IsAvailable(Unit::Interstitial));
    log.clear();
    p.Show(Unit::Interstitial);
    // A show without an answer must not pause the game either, as no close would follow to resume
    // it. The empty log covers the reports and the pause alike.
    h.Seconds(10);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(p.showingAdvert());
}

// A tap on the call to action closes a card at once (a still card before its close button shows,
// a video before its countdown ends), hands the advert's link on, then reports "click" and the close.
TEST_F(AdsProviderTest, ATapOnAnAdvertsButtonClosesItAndHandsItsLinkOn) {
    struct Case {
        Unit unit;
        std::vector<std::string> reports;
    };
    // The order differs by unit: a still card hands its link on and reports the click before the
    // resume, while a video resumes and ends its audio first. The rewarded video is tapped after
    // two frames, long before its countdown ends, so its result is incomplete.
    for (const Case& c :
         {Case{Unit::Interstitial, {"link:level/3", "interstitial:click", "resume", "interstitial:hide"}},
          Case{Unit::Video, {"resume", "video:audio_finisehd", "link:level/3", "video:click", "video:hide"}},
          Case{Unit::Incentivized,
               {"resume", "incentivized:audio_finisehd", "link:level/3", "incentivized:click",
                "incentivized:incentivized_result_incomplete", "incentivized:hide"}}}) {
        AdsProvider& p = Started();
        // Set before Fill, so that the advert fetched there is this one.
        p.houseAds = [] { return std::vector<HouseAd>{{"Level 3 is waiting", "", "", "Play", "level/3"}}; };
        p.openLink = [this](const std::string& link) { log.push_back("link:" + link); };
        Fill(p, c.unit);
        p.Show(c.unit);
        // Show answers at the end of a frame, so the button cannot be clicked right after the
        // call. Clearing the log then drops the show and pause entries.
        h.Frames(2);
        log.clear();
        ASSERT_TRUE(uitest::Click(h, "AdvertAction"));
        EXPECT_FALSE(p.showingAdvert());
        EXPECT_EQ(log, c.reports);
        log.clear();
    }
    // The banner hands its link on and shows its next advert in its place.
    AdsProvider& p = AdsProvider::Of(h.engine());
    p.houseAds = [] {
        return std::vector<HouseAd>{{"First", "", "", "Play", "level/3"},
                                    {"Second", "", "", "Join in", "leaderboard"}};
    };
    p.ShowBanner(AdsProvider::BannerPosition::Bottom);
    h.Seconds(p.settings.fetchDelaySeconds + 0.05f);
    ASSERT_EQ(uitest::Named("BannerHeadline").size(), 1u);
    // Either advert may come first, so the test reads the headline on screen and derives the
    // expected link from it.
    const std::string first = uitest::Named("BannerHeadline")[0].text;
    log.clear();
    ASSERT_TRUE(uitest::Click(h, "BannerAction"));
    EXPECT_EQ(log, std::vector<std::string>{first == "First" ? "link:level/3" : "link:leaderboard"});
    EXPECT_NE(uitest::Named("BannerHeadline")[0].text, first);
}

TEST_F(AdsProviderTest, TheBannerReservesTheBottomStripOnlyWhileItShows) {
    AdsProvider& p = Started();
    p.ShowBanner(AdsProvider::BannerPosition::Bottom);
    EXPECT_EQ(Screen::bottomInset(), 0) << "it has to be fetched first";
    h.Seconds(p.settings.fetchDelaySeconds + 0.05f);
    ASSERT_TRUE(uitest::Ready("Banner"));
    EXPECT_EQ(Screen::bottomInset(), HouseAdBanner::HEIGHT);
    // The banner sits at the bottom edge with y equal to 0, so y is measured upwards from there.
    for (const auto& e : uitest::Named("Banner")) EXPECT_EQ(e.rect.y, 0);
    p.HideBanner();
    EXPECT_EQ(Screen::bottomInset(), 0);
    p.ShowBanner(AdsProvider::BannerPosition::Bottom);
    // No time passes between this show and the hide before it: a hidden banner keeps its advert
    // and takes its strip back at once, without a new fetch.
    EXPECT_EQ(Screen::bottomInset(), HouseAdBanner::HEIGHT);
    p.DestroyBanner();
    h.Frame();
    EXPECT_EQ(Screen::bottomInset(), 0);
    EXPECT_FALSE(uitest::Ready("Banner"));

    TestHarness empty;
    AdsProvider& none = AdsProvider::Of(empty.engine());
    none.settings.failure = Failure::NothingAvailable;
    ASSERT_TRUE(none.Start("0123456789abcdef0123456789abcdef", 0));
    none.ShowBanner(AdsProvider::BannerPosition::Bottom);
    // Runs past a whole refresh period, so a later attempt to fill the banner also finds nothing
    // and must not reserve the strip.
    empty.Seconds(AdsProvider::BANNER_REFRESH_SECONDS + 5);
    EXPECT_FALSE(none.bannerVisible());
    EXPECT_EQ(Screen::bottomInset(), 0);
}

TEST_F(AdsProviderTest, ImpressionCountsOutliveTheRunAndADamagedStateFileStartsThemAgain) {
    {
        TestHarness run;
        // Set before Start, so that both runs use the same folder. The second run reads its count
        // straight after Start, without running a frame.
        DataFolder::SetPath(dir.string());  // each engine has its own folder
        AdsProvider& p = AdsProvider::Of(run.engine());
        ASSERT_TRUE(p.Start("0123456789abcdef0123456789abcdef", 0));
        p.Fetch(Unit::Video);
        run.Seconds(p.settings.fetchDelaySeconds + 0.1f);
        p.Show(Unit::Video);
        // One frame is enough for the show to be answered and counted. The engine then goes out of
        // scope, so the next one can learn the count only from the file.
        run.Frame();
    }
    {
        TestHarness run;
        DataFolder::SetPath(dir.string());  // each engine has its own folder
        AdsProvider& p = AdsProvider::Of(run.engine());
        ASSERT_TRUE(p.Start("0123456789abcdef0123456789abcdef", 0));
        EXPECT_EQ(p.impressions(Unit::Video), 1);
    }
    // Damaged in two ways: the array and object are never closed, and 1e999 is beyond the largest
    // double, about 1.8e308. Start must still succeed, with the count back at 0.
    Files::ReplaceAtomically(DataFolder::FilePath(AdsProvider::STATE_FILE_NAME),
                             std::string("{\"impressions\": [1e999"));
    TestHarness run;
    DataFolder::SetPath(dir.string());
    AdsProvider& p = AdsProvider::Of(run.engine());
    // A refused start must not block the valid one that follows.
    EXPECT_FALSE(p.Start("", 0)) << "an empty publisher identifier is refused";
    ASSERT_TRUE(p.Start("0123456789abcdef0123456789abcdef", 0));
    EXPECT_EQ(p.impressions(Unit::Video), 0);
}

}  // namespace
