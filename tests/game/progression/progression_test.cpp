// Player progression, the player's switches and the analytics events they send.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/preferences.hpp"
#include "engine/sdk/analytics_service.hpp"
#include "started_game.hpp"

namespace game {
namespace {

using namespace progression_test;

// One vector entry per line of the queue file. A file that does not exist fails to open and gives
// an empty vector, the same result as an empty file, so a test that must tell the two apart asks
// Files::Exists.
std::vector<std::string> QueuedEvents() {
    std::vector<std::string> lines;
    std::ifstream in(engine::AnalyticsService::QueuePath());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Builds the exact queue text, since events are compared as whole strings and key order and
// spacing count. LevelPassedEvent(2, 3, 5) gives level_number 2, level_stars 3 and total_stars 5.
std::string LevelPassedEvent(int level, int stars, int total) {
    return "{\"name\":\"level_passed\",\"values\":{\"level_number\":" + std::to_string(level) +
           ",\"level_stars\":" + std::to_string(stars) + ",\"total_stars\":" + std::to_string(total) + "}}";
}

// A started game with three levels whose player has given consent, so analytics is on.
struct ConsentedGame : StartedGame {
    ConsentedGame() : StartedGame(3) {
        // Start alone leaves analytics without a back end, and events sent then are dropped. Init
        // after it is what lets the tests read events back from the queue.
        Start();
        analytics->Init();
    }
    PlayerProgression& p() { return progression; }
};

TEST(PlayerProgression, FreshSaveHasLevelOneUnlockedAndNoStars) {
    ConsentedGame game;
    // Stops the test on a wrong size, because the next line binds a reference to element 0.
    ASSERT_EQ(game.p().levelsState.size(), 1u);
    const LevelState& s = game.p().levelsState[0];
    // Compared by address: a state points at the database's own entry for the level, not at a
    // copy.
    EXPECT_EQ(s.levelData, &game.Level(1));
    EXPECT_TRUE(s.unlocked);
    EXPECT_FALSE(s.passed);
    EXPECT_EQ(s.starsCollected, 0);
    EXPECT_EQ(game.p().GetLastUnlockedLevel(), &game.Level(1));
    EXPECT_EQ(game.p().GetNumStarsColllected(), 0);
    EXPECT_TRUE(game.p().IsUnlocked(game.Level(1)));
    EXPECT_FALSE(game.p().IsUnlocked(game.Level(2)));
    // A level without a state is a normal question with a normal answer: zero stars here, a null
    // pointer from the state lookup below.
    EXPECT_EQ(game.p().GetNumStarsColllectedByLevelData(game.Level(2)), 0);
    EXPECT_EQ(game.p().GetLevelStateByLevelData(game.Level(3)), nullptr);
}

TEST(PlayerProgression, PassingLevelsKeepsTheBestStarsUnlocksOnceAndReports) {
    ConsentedGame game;
    auto& p = game.p();

    p.LevelPassed(game.Level(1), 2);
    // Passing level 1 also appended a state for level 2, which starts unlocked and becomes the
    // last unlocked level.
    ASSERT_EQ(p.levelsState.size(), 2u);
    EXPECT_TRUE(p.levelsState[0].passed);
    EXPECT_EQ(p.levelsState[0].starsCollected, 2);
    EXPECT_EQ(p.levelsState[1].levelData, &game.Level(2));
    EXPECT_TRUE(p.levelsState[1].unlocked);
    EXPECT_EQ(p.GetLastUnlockedLevel(), &game.Level(2));

    p.LevelPassed(game.Level(1), 1);  // fewer stars never lower the best
    EXPECT_EQ(p.levelsState.size(), 2u);
    EXPECT_EQ(p.levelsState[0].starsCollected, 2);
    EXPECT_EQ(p.GetLastUnlockedLevel(), &game.Level(2));

    p.LevelPassed(game.Level(2), 3);
    p.LevelPassed(game.Level(3), 1);  // the last level: its next is level 1, already unlocked
    EXPECT_EQ(p.levelsState.size(), 3u);
    EXPECT_EQ(p.GetLastUnlockedLevel(), &game.Level(3));
    EXPECT_EQ(p.GetNumStarsColllected(), 6);

    // The replay of level 1 with one star still sends an event, but it carries the kept best: 2
    // stars and a total of 2. The totals then run 2 + 3 = 5 and 5 + 1 = 6.
    EXPECT_EQ(QueuedEvents(),
              (std::vector<std::string>{LevelPassedEvent(1, 2, 2), LevelPassedEvent(1, 2, 2),
                                        LevelPassedEvent(2, 3, 5), LevelPassedEvent(3, 1, 6)}));
}

TEST(PlayerProgression, DuplicateStatesCountInTheTotalButLookupsFindTheFirst) {
    ConsentedGame game;
    auto& p = game.p();
    p.LevelPassed(game.Level(1), 3);
    p.UnlockLevel(game.Level(1));  // the debug screen's unlock-all does this
    // Level 1, the level 2 that passing it opened, and a second level 1: UnlockLevel appends
    // without looking for an existing state.
    ASSERT_EQ(p.levelsState.size(), 3u);
    EXPECT_EQ(p.GetLastUnlockedLevel(), &game.Level(1));
    EXPECT_EQ(p.GetNumStarsColllectedByLevelData(game.Level(1)), 3);
    EXPECT_EQ(p.GetLevelStateByLevelData(game.Level(1)), &p.levelsState[0]);
    p.levelsState[2].starsCollected = 1;  // as if the duplicate had been played
    // 3 from the first level 1, 0 from level 2 and 1 from the duplicate.
    EXPECT_EQ(p.GetNumStarsColllected(), 4);
}

TEST(PlayerProgression, PassingALevelThatWasNeverUnlockedRecordsNothing) {
    ConsentedGame game;
    game.p().LevelPassed(game.Level(3), 3);
    // The one state left is level 1 of the fresh save; level 3 was neither added nor reported.
    EXPECT_EQ(game.p().levelsState.size(), 1u);
    EXPECT_EQ(game.p().GetNumStarsColllected(), 0);
    EXPECT_TRUE(QueuedEvents().empty());
}

TEST(PlayerProgression, SavedFormRoundTripsThroughUpdateAndOverwrite) {
    ConsentedGame game;
    auto& p = game.p();
    p.LevelPassed(game.Level(1), 2);
    p.UpdateSavedGame();
    // A copy, not a reference: SetDefaultData changes the save further down, and this copy is what
    // puts it back.
    const GameState::PlayerProgressionSG saved = game.data->savedGame->playerProgressionSG;
    EXPECT_EQ(saved.levelsStateSG.items(),
              (std::vector<GameState::LevelStateSG>{{1, 2, true, true}, {2, 0, false, true}}));
    EXPECT_EQ(saved.lastLevelUnlockedID, "level_02");

    PlayerProgression reloaded;
    // Set before loading, because the save holds level numbers and an id while the loaded states
    // point at LevelData entries.
    reloaded.levelDatabase = &game.database;
    reloaded.SetDefaultData(*game.data->savedGame);
    game.data->savedGame->playerProgressionSG = saved;  // SetDefaultData added a default level 1
    reloaded.OverwriteData();
    ASSERT_EQ(reloaded.levelsState.size(), 2u);
    EXPECT_EQ(reloaded.levelsState[0].starsCollected, 2);
    EXPECT_EQ(reloaded.GetLastUnlockedLevel(), &game.Level(2));

    // A last level this build does not know is saved as an absent text, not a crash.
    p.lastLevelUnlocked = nullptr;
    p.UpdateSavedGame();
    EXPECT_EQ(game.data->savedGame->playerProgressionSG.lastLevelUnlockedID, std::nullopt);
}

TEST(PlayerConfig, AcceptCOPPAWritesThePreferenceAtOnceAndTheSaveOnlyLater) {
    StartedGame game;
    game.Start();
    EXPECT_EQ(engine::Preferences::GetInt(PlayerConfigModule::KEY_COPPA_ACCEPTED), 0);
    game.config.AcceptCOPPA();
    EXPECT_TRUE(game.config.coppaAccepted);
    EXPECT_EQ(engine::Preferences::GetInt(PlayerConfigModule::KEY_COPPA_ACCEPTED), 1);
    EXPECT_FALSE(game.data->savedGame->playerConfigSG.coppaAccepted);

    // Killed before any pause: the next start has the preference but not the saved consent.
    game.Start();
    // Start loads the config from the save, where consent is still false, while the preference was
    // written at once and survives the restart.
    EXPECT_EQ(engine::Preferences::GetInt(PlayerConfigModule::KEY_COPPA_ACCEPTED), 1);
    EXPECT_FALSE(game.config.coppaAccepted);
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "ads.InitAdsServices"), 0);

    // Accepted and paused: the saved consent starts the services on the next start.
    game.config.AcceptCOPPA();
    game.data->CheckCOPPAState();  // what the consent screen does right after accepting
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "ads.InitAdsServices"), 1);
    // The pause is what carries the accepted consent into the save; without it the next Start
    // would behave like the restart above.
    engine::Engine::Current().SendApplicationPause(true);
    game.Start();
    EXPECT_TRUE(game.config.coppaAccepted);
    // Start does not clear the log, so 2 means one more call than before, made by this start.
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "ads.InitAdsServices"), 2);
}

TEST(PlayerConfig, SwitchesCopyBothWaysAndLoggedInReportsEveryTime) {
    ConsentedGame game;
    game.config.DisableAds();
    game.config.LoggedInPlayGames();
    // The second call leaves the flag as it was but queues a second event, which the last check
    // counts.
    game.config.LoggedInPlayGames();
    EXPECT_TRUE(game.config.loggedInPlayGames);
    game.config.UpdateSavedGame();
    const auto& saved = game.data->savedGame->playerConfigSG;
    EXPECT_EQ(saved, (GameState::PlayerConfigSG{false, false, true}));
    // Init puts adsEnabled back to true, so the false seen after OverwriteData must have come from
    // the save.
    game.config.Init();
    EXPECT_EQ(game.config.adsEnabled, true);
    game.config.OverwriteData();
    EXPECT_FALSE(game.config.adsEnabled);
    EXPECT_TRUE(game.config.loggedInPlayGames);
    const std::string event = "{\"name\":\"logged_play_games\",\"values\":{}}";
    EXPECT_EQ(QueuedEvents(), (std::vector<std::string>{event, event}));
}

TEST(Analytics, NothingIsSentBeforeConsentNorByTheListAndArrayForms) {
    StartedGame game(3);
    game.Start();
    game.progression.LevelPassed(game.Level(1), 2);  // no back end yet: dropped
    game.analytics->Init();
    std::vector<Parameter> list = {{"a", "1"}};
    game.analytics->LogEvent("list_form", list);
    game.analytics->LogEvent("array_form", std::span<const Parameter>(list));
    // QueuedEvents could not tell a missing file from an empty one. A missing file also shows that
    // the event sent before Init was not kept back and queued later.
    EXPECT_FALSE(engine::Files::Exists(engine::AnalyticsService::QueuePath()));
    game.analytics->LogEvent("map_form",
                             AnalyticsParameters{{"text", std::string("x")}, {"flag", true}, {"f", 0.5}});
    // The text is quoted while the flag and the number are bare, and the keys keep the order
    // given; sorted keys would put f first.
    EXPECT_EQ(QueuedEvents(),
              (std::vector<std::string>{R"({"name":"map_form","values":{"text":"x","flag":true,"f":0.5}})"}));
    // A service that turns events away is not asked again, and nothing breaks.
    engine::AnalyticsService::SetRejectEvents(true);
    game.progression.LevelPassed(game.Level(1), 3);
    // The switch is static and outlives this game, so it is turned off again before other tests
    // send events.
    engine::AnalyticsService::SetRejectEvents(false);
    EXPECT_EQ(QueuedEvents().size(), 1u);
}

}  // namespace
}  // namespace game
