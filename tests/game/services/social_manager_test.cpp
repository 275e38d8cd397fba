// The leaderboard layer over the local games service: sign-in on demand, deferred actions, the
// callbacks' rules, uploads and the analytics event each successful one logs.
#include "src/services/social_manager.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/system_user.hpp"
#include "engine/sdk/analytics_service.hpp"
#include "engine/sdk/games_service.hpp"
#include "engine/sdk/games_service_store.hpp"
#include "engine/sdk/player_name.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/text.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/services/analytics_manager.hpp"
#include "src/services/games_services.hpp"
#include "src/ui/backbutton.hpp"
#include "support/scratch_folder.hpp"

namespace game {
namespace {

constexpr const char* BOARD = "CgkI7pTm2qUbEAIQAQ";

// Wires the real social, games and analytics components to the local provider, and drives them
// through the dialogs as a player would. Tests reach into the components through the raw pointers
// below, which belong to the current engine and are replaced by each Start.
class SocialManagerTest : public testsupport::ScratchFolderTest {
protected:
    // The components hold pointers to config, so the engine ends while the fixture is still whole.
    void TearDown() override { h.reset(); }
    // The services as the data manager's consent check finds them, with consent given.
    void Start(bool loggedInBefore = false) {
        // The old engine must be gone before the next is built; assigning the new harness directly
        // would have both alive for a moment. Calling Start again thus acts as a restart over the
        // same stored files.
        h.reset();
        h = std::make_unique<engine::TestHarness>();
        engine::Scene& scene = h->engine().persistentScene();
        scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        scene.CreateGameObject("Backbutton")->AddComponent<Backbutton>();
        auto* go = scene.CreateGameObject("Services");
        analytics = go->AddComponent<AnalyticsManager>();
        provider = go->AddComponent<engine::LocalGamesService>();
        games = go->AddComponent<GamesServices>();
        social = go->AddComponent<SocialManager>();
        config.loggedInPlayGames = loggedInBefore;
        analytics->playerConfig = &config;
        games->playerConfigModule = &config;
        games->gamesService.Reset(provider);
        games->starsLeaderboardID = BOARD;
        social->playerConfigModule = &config;
        social->gamesServices.Reset(games);
        // Init comes last, once all the references between the components are set.
        analytics->Init();
        social->Init();
    }
    // Counts the lines of the analytics queue file that carry this event. The closing quote in the
    // pattern keeps a longer name with the same beginning from matching, and a file that cannot be
    // opened counts as 0.
    static int Events(const std::string& name) {
        std::ifstream in(engine::AnalyticsService::QueuePath());
        std::string line;
        int n = 0;
        while (std::getline(in, line)) n += line.find("\"name\":\"" + name + "\"") != std::string::npos;
        return n;
    }
    // Runs the two frames the tests allow between a click or an upload and its result.
    void Answer() { h->Frames(2); }
    // The name field without its cursor.
    static std::string FieldText() {
        const auto field = uitest::Named("SignInName");
        if (field.size() != 1 || field[0].text.empty()) return "<no field>";
        // Cuts off one byte for the cursor, so the field's text must end with it. A missing field
        // yields a marker text, which makes a comparison fail readably.
        return field[0].text.substr(0, field[0].text.size() - 1);
    }
    // Empties the field and types `text`, as a player would.
    void Type(const std::string& text) {
        // Erases more often than a name is long, which clears the prefilled text whatever its
        // length up to 40. The erasing gets a frame of its own before the new text is queued.
        for (int i = 0; i < 40; ++i) h->engine().QueueInput({engine::InputEvent::Kind::EraseKey, {}});
        h->Frame();
        h->engine().QueueText(text);
        h->Frame();
    }

    // Lives outside the engine and so survives a restart; Start sets its loggedInPlayGames again
    // each time.
    PlayerConfigModule config;
    std::unique_ptr<engine::TestHarness> h;
    AnalyticsManager* analytics = nullptr;
    engine::LocalGamesService* provider = nullptr;
    GamesServices* games = nullptr;
    SocialManager* social = nullptr;
};

// Covers the first sign-in, where one click on the prefilled name is enough, and then a restart,
// where the stored name is used without a dialog.
TEST_F(SocialManagerTest, SigningInAsksForANamePrefilledSoConfirmingAtOnceWorks) {
    Start();
    bool signedIn = false;
    social->Login([&] { signedIn = true; });
    h->Frame();
    ASSERT_TRUE(uitest::Ready("SignIn"));
    const std::string suggested = FieldText();
    EXPECT_TRUE(engine::PlayerName::Check(suggested).accepted())
        << "prefilled with a nickname: " << suggested;
    EXPECT_FALSE(engine::SystemUser::IsAccountName(suggested)) << "never the computer account's name";
    // Must stop the test on failure, because the next check indexes the second character from the
    // end.
    ASSERT_GE(suggested.size(), 2u);
    EXPECT_TRUE(isdigit(suggested.back()) && isdigit(suggested[suggested.size() - 2])) << suggested;
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(social->IsSignedIn());
    EXPECT_FALSE(uitest::Ready("SignIn"));
    // The name has to reach the store, since the silent sign-in after the restart below depends on
    // it.
    EXPECT_EQ(engine::GamesServiceStore::Load().player, provider->playerName());

    // A later start signs a player who has posted before in silently.
    Start(/*loggedInBefore=*/true);
    h->Frame();
    EXPECT_FALSE(uitest::Ready("SignIn")) << "no dialog at start-up";
    Answer();
    EXPECT_TRUE(social->IsSignedIn());
}

// The name rules hold in the dialog: a refused name stays, with the reason under it, until mended.
TEST_F(SocialManagerTest, ARefusedNameStaysInTheDialogWithItsReason) {
    Start();
    social->Login(nullptr);
    h->Frame();
    EXPECT_TRUE(uitest::Named("SignInProblem").empty()) << "no reason before a refusal";
    // A two-letter name, a punctuation mark, a doubled space and an emoji. Each is typed over the
    // previous refusal in the same open dialog.
    for (const char* refused : {"Al", "Sam!", "Anna  Lee", "Sam\U0001F600"}) {
        SCOPED_TRACE(refused);
        Type(refused);
        ASSERT_TRUE(uitest::Click(*h, "SignIn"));
        Answer();
        EXPECT_TRUE(uitest::Ready("SignIn")) << "the dialog stays";
        EXPECT_EQ(FieldText(), refused) << "as typed, for mending";
        ASSERT_EQ(uitest::Named("SignInProblem").size(), 1u);
        // The expected reason comes from the name check itself, so its wording can change without
        // touching this test.
        EXPECT_EQ(uitest::Named("SignInProblem")[0].text, engine::PlayerName::Check(refused).problem);
        EXPECT_FALSE(social->IsSignedIn());
    }
    // Spaces at the ends are trimmed and the single one inside is kept, so this signs in as "Sam
    // Lee".
    Type("  Sam Lee ");
    EXPECT_TRUE(uitest::Named("SignInProblem").empty()) << "typing clears the reason";
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    EXPECT_TRUE(social->IsSignedIn());
    EXPECT_EQ(provider->playerName(), "Sam Lee");
    EXPECT_EQ(engine::GamesServiceStore::Load().player, "Sam Lee");
}

// A name kept from before, when the dialog offered the computer account's name, is offered for
// renaming once, at the next sign-in (here the silent one at start-up); its scores follow it.
TEST_F(SocialManagerTest, AKeptAccountNameIsOfferedForRenamingOnce) {
    const std::vector<std::string> accounts = engine::SystemUser::AccountNames();
    if (accounts.empty()) GTEST_SKIP() << "this computer's account has no name";
    for (const bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "renamed" : "kept");
        // Each round needs a clean store; otherwise the second would start with the name and score
        // left by the first.
        std::filesystem::remove(engine::DataFolder::FilePath(engine::GamesServiceStore::FILE_NAME));
        engine::GamesServiceStore store;
        store.player = accounts.front();
        store.Report(BOARD, accounts.front(), 5);

        Start(/*loggedInBefore=*/true);
        h->Frame();
        ASSERT_TRUE(uitest::Ready("SignIn")) << "offered at start-up";
        const std::string suggested = FieldText();
        EXPECT_NE(suggested, accounts.front());
        EXPECT_TRUE(engine::PlayerName::Check(suggested).accepted());
        // Cancelling here declines the new name but not the sign-in, unlike the ordinary dialog,
        // where cancelling counts as a failed sign-in.
        ASSERT_TRUE(uitest::Click(*h, rename ? "SignIn" : "CancelSignIn"));
        Answer();
        EXPECT_TRUE(social->IsSignedIn()) << "either way the player is signed in";
        const std::string name = rename ? suggested : accounts.front();
        EXPECT_EQ(provider->playerName(), name);
        // Exactly one row shows that renaming moved the score and did not copy it: the 5 stands
        // under the new name, or under the old one if it was kept.
        const auto ranking = engine::GamesServiceStore::Load().Ranking(BOARD);
        ASSERT_EQ(ranking.size(), 1u);
        EXPECT_EQ(ranking[0].player, name);
        EXPECT_EQ(ranking[0].score, 5);

        // The store is left as the first start wrote it, so this also checks that declining the
        // offer is remembered.
        Start(/*loggedInBefore=*/true);
        h->Frame();
        EXPECT_FALSE(uitest::Ready("SignIn")) << "only once";
        Answer();
        EXPECT_TRUE(social->IsSignedIn());
        EXPECT_EQ(provider->playerName(), name);
    }
}

// The config says the player was logged in, but the store holds no name to use. Several frames are
// checked so that a dialog opening late would be caught as well.
TEST_F(SocialManagerTest, TheAutomaticSignInWithNoStoredPlayerFailsSilently) {
    Start(/*loggedInBefore=*/true);
    for (int i = 0; i < 5; ++i) {
        h->Frame();
        EXPECT_FALSE(uitest::Ready("SignIn"));
    }
    EXPECT_FALSE(social->IsSignedIn());
}

// Two uploads succeed and give two events, but the follow-up count stays at 1 because the second
// passes no callback. The third upload is made to fail: it adds no event, runs no follow-up and
// leaves the ranking at 5, not 7.
TEST_F(SocialManagerTest, EverySuccessfulUploadLogsTheEventAndAFailedOneNothing) {
    Start();
    social->Login(nullptr);
    h->Frame();
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    int after = 0;
    social->UploadScore(3, BOARD, [&] { ++after; });
    Answer();
    social->UploadScore(5, BOARD, nullptr);  // as after a win: no follow-up
    Answer();
    EXPECT_EQ(Events("logged_play_games"), 2);
    // Start set this to false, so it was turned on during the run.
    EXPECT_TRUE(config.loggedInPlayGames);
    EXPECT_EQ(after, 1);
    provider->script.failReport = true;
    social->UploadScore(7, BOARD, [&] { ++after; });
    Answer();
    EXPECT_EQ(Events("logged_play_games"), 2) << "a failed upload does nothing";
    EXPECT_EQ(after, 1);
    const auto ranking = engine::GamesServiceStore::Load().Ranking(BOARD);
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0].score, 5);
}

// Walks one engine through a refused upload, three failed sign-ins and a successful one. The board
// asked for must stay in leaderboardIDAfterLogin through each failure and open after the success.
TEST_F(SocialManagerTest, UploadsAndLeaderboardsWaitForASuccessfulSignIn) {
    Start();
    social->UploadScore(4, BOARD, nullptr);  // signed out: nothing, no dialog
    h->Frame();
    EXPECT_FALSE(uitest::Ready("SignIn"));

    // A failed sign-in from ShowLeaderboard keeps the board to open.
    provider->script.failSignIn = true;
    social->ShowLeaderboard(BOARD);
    h->Frame();
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    EXPECT_FALSE(social->IsSignedIn());
    EXPECT_EQ(social->leaderboardIDAfterLogin, BOARD);
    EXPECT_FALSE(uitest::Ready("Leaderboard"));

    // Cancelling is a failed sign-in too; so is Escape, which closes the dialog before anything else.
    provider->script.failSignIn = false;
    social->ShowLeaderboard(BOARD);
    h->Frame();
    ASSERT_TRUE(uitest::Click(*h, "CancelSignIn"));
    Answer();
    EXPECT_EQ(social->leaderboardIDAfterLogin, BOARD);
    bool backRan = false;
    // Stands for whatever the back key would do on the screen behind; backRan shows whether a key
    // press got past the open dialogs.
    engine::FindObjectOfType<Backbutton>()->AddAction([&] { backRan = true; });
    social->ShowLeaderboard(BOARD);
    h->Frame();
    h->BackKey();
    Answer();
    // The dialog used up this key press. The action stays registered and is checked again at the
    // end.
    EXPECT_FALSE(backRan);
    EXPECT_FALSE(uitest::Ready("SignIn"));
    EXPECT_EQ(social->leaderboardIDAfterLogin, BOARD);

    social->ShowLeaderboard(BOARD);
    h->Frame();
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    EXPECT_TRUE(uitest::Ready("Leaderboard"));
    EXPECT_EQ(social->leaderboardIDAfterLogin, "");
    // The first press closes the leaderboard and the second, with nothing open, reaches the action
    // added earlier.
    h->BackKey();
    Answer();
    EXPECT_FALSE(uitest::Ready("Leaderboard"));
    EXPECT_FALSE(backRan) << "the leaderboard closed first";
    h->BackKey();
    h->Frame();
    EXPECT_TRUE(backRan);
}

// Calls the games layer directly, with both requests made before a frame runs. They share one
// dialog, and its answer goes to the second pair of callbacks alone, success before finished.
TEST_F(SocialManagerTest, ASecondSignInReplacesBothCallbacks) {
    Start();
    std::vector<std::string> calls;
    games->SignIn([&] { calls.push_back("success 1"); }, [&] { calls.push_back("finished 1"); });
    games->SignIn([&] { calls.push_back("success 2"); }, [&] { calls.push_back("finished 2"); });
    h->Frame();
    ASSERT_EQ(uitest::Named("SignIn").size(), 1u) << "one dialog";
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    EXPECT_EQ(calls, (std::vector<std::string>{"success 2", "finished 2"}));
    // The finished callback stays remembered, the success one is forgotten.
    games->LoginCallback(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"success 2", "finished 2", "finished 2"}));
}

// Signing in from the request for all boards leads to the list. A board opens from its entry, and
// closing it returns to the list, not to the game.
TEST_F(SocialManagerTest, AllLeaderboardsListTheOneBoard) {
    Start();
    social->ShowLeaderboards();
    h->Frame();
    ASSERT_TRUE(uitest::Click(*h, "SignIn"));
    Answer();
    ASSERT_EQ(uitest::Named("LeaderboardEntry").size(), 1u);
    ASSERT_TRUE(uitest::Click(*h, "LeaderboardEntry"));
    h->Frame();
    EXPECT_TRUE(uitest::Ready("Leaderboard"));
    ASSERT_TRUE(uitest::Click(*h, "CloseLeaderboard"));
    h->Frame();
    EXPECT_FALSE(uitest::Ready("Leaderboard"));
    EXPECT_TRUE(uitest::Ready("Leaderboards"));
}

}  // namespace
}  // namespace game
