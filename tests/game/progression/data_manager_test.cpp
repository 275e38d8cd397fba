// The data manager: start-up order, first start, damaged files, loading, pause, resume and quit.
#include <gtest/gtest.h>

#include "src/progression/save_codec.hpp"
#include "started_game.hpp"

namespace game {
namespace {

using namespace progression_test;

// Reads a save back from disk, so the tests judge what was written and not what is still in
// memory. A file that does not decode fails the test but does not stop it, and the state returned
// then means nothing.
GameState DecodeFile(const std::string& path) {
    GameState s;
    std::string error;
    EXPECT_TRUE(SaveCodec::Decode(ReadBytes(path), s, &error)) << error;
    return s;
}

// Consent recorded in the save, whatever file was read: lets a first start reach the services.
class ConsentingConfig : public PlayerConfigModule {
public:
    // The base class runs first because it takes its values from the save; set before that call,
    // the consent would be overwritten by it.
    void OverwriteData() override {
        PlayerConfigModule::OverwriteData();
        coppaAccepted = true;
    }
};

// The fixture save carries consent, which is why the advert services start at all. They come last,
// after both overwrite rounds, so they see the loaded settings. The log compares complete call
// lists, so an added, dropped or moved call fails the test.
TEST(DataManagerStartUp, RunsDefaultsInitAndBothOverwritesInOrder) {
    StartedGame game;
    std::filesystem::copy_file(NrbfFixture("d_five.dat"), game.folder.File("gameData.dat"));
    game.Start();
    const CallLog expected = {
        "ads.SetDefaultData", "ads.Init",          "time.Init",          "ads.OverwriteData",
        "time.OverwriteData", "ads.OverwriteData", "time.OverwriteData", "ads.InitAdsServices",
    };
    EXPECT_EQ(game.log, expected);
    EXPECT_TRUE(game.data->initialized());
    EXPECT_FALSE(engine::Engine::Current().input().multiTouchEnabled);
    EXPECT_EQ(engine::Engine::Current().time().targetFrameRate, 60);
}

// With consent given, services start even on a first run, and the fake advert module notes whether
// the save was already on disk at that moment. That proves the order without looking inside the
// data manager.
TEST(DataManagerStartUp, FirstStartWritesTheDefaultSaveBeforeTheConsentCheck) {
    StartedGame game;
    ConsentingConfig config;
    game.Start(&config);
    EXPECT_TRUE(game.ads.saveExistedAtServiceStart);
    // Byte for byte the first save the game has always written.
    EXPECT_EQ(ReadBytes(game.folder.File("gameData.dat")),
              OurForm(ReadBytes(NrbfFixture("a_default.dat")), 1));
}

TEST(DataManagerStartUp, FirstStartHoldsLevelOneUnlockedAndStartsNoServices) {
    StartedGame game;
    game.Start();
    GameState written = DecodeFile(game.folder.File("gameData.dat"));
    ASSERT_EQ(written.playerProgressionSG.levelsStateSG.size(), 1);
    // Level 1 with no stars, not passed, but unlocked; no other level has an entry yet.
    EXPECT_EQ(written.playerProgressionSG.levelsStateSG[0], (GameState::LevelStateSG{1, 0, false, true}));
    EXPECT_EQ(written.playerProgressionSG.lastLevelUnlockedID, "level_01");
    EXPECT_TRUE(written.playerConfigSG.adsEnabled);
    EXPECT_FALSE(written.playerConfigSG.coppaAccepted);
    EXPECT_EQ(written.timeManagerSG.lastDateTimeTicks, 0);
    // Consent is false by default, so neither adverts nor analytics may have started.
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "ads.InitAdsServices"), 0);
    EXPECT_EQ(game.analytics->analyticsController, nullptr);
    // No file at all is an ordinary first start, not damage, so nothing is set aside.
    EXPECT_FALSE(engine::Files::Exists(game.folder.File("gameData.dat.unreadable.1")));
}

TEST(DataManagerStartUp, DamagedFileIsKeptAsideAndReplacedByTheDefault) {
    std::vector<uint8_t> cut = ReadBytes(NrbfFixture("c_two.dat"));
    // Dropping just the last byte gives the hardest sample: nearly the whole save reads well, yet
    // it must still count as damaged.
    cut.pop_back();
    // The other samples are an empty file, a few bytes of a beginning, and plain text.
    const std::vector<std::vector<uint8_t>> damaged = {
        {}, {0x00, 0x01, 0x00, 0x00}, cut, {'h', 'e', 'l', 'l', 'o'}};
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        // A new game per sample keeps the number of the set-aside copy at 1.
        StartedGame game;
        WriteBytes(game.folder.File("gameData.dat"), damaged[i]);
        game.Start();
        // The copy must match byte for byte, so that whatever the damaged file held can still be
        // recovered from it.
        EXPECT_EQ(ReadBytes(game.folder.File("gameData.dat.unreadable.1")), damaged[i]);
        GameState written = DecodeFile(game.folder.File("gameData.dat"));
        EXPECT_EQ(written.playerProgressionSG.levelsStateSG.size(), 1);
        ASSERT_EQ(game.progression.levelsState.size(), 1u);
        EXPECT_EQ(game.progression.levelsState[0].levelData, &game.Level(1));
    }
}

TEST(DataManagerStartUp, SetAsideCopiesAreNumberedNewestFirstAndTheOldestDroppedPastFive) {
    StartedGame game;
    for (uint8_t run = 1; run <= 7; ++run) {
        // Has to be written anew in each round, since the start before it replaced the bad file
        // with a default save. The last byte marks the round.
        WriteBytes(game.folder.File("gameData.dat"), {'b', 'a', 'd', run});
        game.Start();
    }
    // Copy n holds round 8 - n: copy 1 is round 7 and copy 5 is round 3. Rounds 1 and 2 have been
    // pushed out, and no copy 6 appears.
    for (uint8_t n = 1; n <= 5; ++n)
        EXPECT_EQ(ReadBytes(game.folder.File("gameData.dat.unreadable." + std::to_string(n))),
                  (std::vector<uint8_t>{'b', 'a', 'd', static_cast<uint8_t>(8 - n)}))
            << n;
    EXPECT_FALSE(engine::Files::Exists(game.folder.File("gameData.dat.unreadable.6")));
}

// Failing to read differs from reading something damaged: the contents may be fine, so the file is
// neither set aside nor replaced, and saving stays off for the whole run.
TEST(DataManagerStartUp, ASaveThatCannotBeReadIsLeftAloneAndNeverWrittenOver) {
    // Something in the way that open() takes but read() refuses, as a failing disk would.
    StartedGame game;
    // A folder of that name has this effect: it can be opened for reading, but reading it reports
    // "Is a directory".
    std::filesystem::create_directory(game.folder.File("gameData.dat"));
    testing::internal::CaptureStderr();
    game.Start();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("gameData.dat cannot be read (Is a directory)"), std::string::npos) << said;
    EXPECT_TRUE(game.data->savingDisabled());
    ASSERT_EQ(game.progression.levelsState.size(), 1u) << "plays on from the defaults";
    // Creates progress worth saving, then tries both occasions for a save. With saving disabled
    // neither may leave a trace, not even a temporary file.
    game.progression.LevelPassed(game.Level(1), 3);
    engine::Engine::Current().SendApplicationPause(true);
    engine::Engine::Current().SendApplicationQuit();
    EXPECT_TRUE(std::filesystem::is_directory(game.folder.File("gameData.dat")));
    EXPECT_FALSE(engine::Files::Exists(game.folder.File("gameData.dat.unreadable.1")));
    EXPECT_FALSE(engine::Files::Exists(game.folder.File("gameData.dat.tmp")));
}

TEST(DataManagerLoad, SavedProgressReachesTheModulesAndStartsServicesAfterConsent) {
    StartedGame game;
    std::filesystem::copy_file(NrbfFixture("d_five.dat"), game.folder.File("gameData.dat"));
    game.Start();
    ASSERT_EQ(game.progression.levelsState.size(), 5u);
    EXPECT_EQ(game.progression.GetNumStarsColllected(), 6);
    // The fifth level is known but still locked, yet the next line names it as the last unlocked
    // one: that answer comes from the stored id, not from the flags.
    EXPECT_FALSE(game.progression.levelsState[4].unlocked);
    EXPECT_EQ(game.progression.GetLastUnlockedLevel(), &game.Level(5));
    EXPECT_TRUE(game.config.coppaAccepted);
    EXPECT_EQ(game.ads.timer, 0.25f);
    EXPECT_NE(game.analytics->analyticsController, nullptr);
    // The loaded storage length is kept: the next save still has 8 slots.
    game.data->UpdateSavedGame();
    // Five levels are in use, but the list was stored with room for 8, and that room is part of
    // the saved form.
    EXPECT_EQ(game.data->savedGame->playerProgressionSG.levelsStateSG.capacity(), 8);
}

TEST(DataManagerLoad, LevelNumbersTheDatabaseLacksAreNotPlayedButKeptInEverySave) {
    StartedGame game(3);
    GameState saved = ReadDescription("a_default");
    // The database has levels 1 to 3, so the entries for 9, -1 and 0 match nothing. They are mixed
    // in among the known ones to show that their position does not matter.
    saved.playerProgressionSG.levelsStateSG =
        SavedList<GameState::LevelStateSG>::FromStored({{1, 3, true, true},
                                                        {9, 1, true, true},
                                                        {-1, 0, false, false},
                                                        {2, 2, true, true},
                                                        {0, 0, false, true}},
                                                       8, 5);
    saved.playerProgressionSG.lastLevelUnlockedID = "level_02";
    WriteBytes(game.folder.File("gameData.dat"), SaveCodec::Encode(saved));
    game.Start();
    // Only levels 1 and 2 are both stored and known.
    ASSERT_EQ(game.progression.levelsState.size(), 2u);
    EXPECT_EQ(game.progression.levelsState[0].levelData, &game.Level(1));
    EXPECT_EQ(game.progression.levelsState[1].levelData, &game.Level(2));
    EXPECT_EQ(game.progression.GetLastUnlockedLevel(), &game.Level(2));

    // A win here saves the known levels and carries the others unchanged, save after save.
    game.progression.LevelPassed(game.Level(2), 3);
    // The second round starts from the file the first one wrote, so it would catch foreign entries
    // being lost, doubled or reordered by a further load and save.
    for (int save = 0; save < 2; ++save) {
        engine::Engine::Current().SendApplicationQuit();
        const auto& states = DecodeFile(game.folder.File("gameData.dat")).playerProgressionSG;
        // Known levels come first: level 2 now has 3 stars and level 3 is newly unlocked. The
        // entries for 9, -1 and 0 follow in their stored order with their values untouched.
        const std::vector<GameState::LevelStateSG> expected = {{1, 3, true, true},    {2, 3, true, true},
                                                               {3, 0, false, true},   {9, 1, true, true},
                                                               {-1, 0, false, false}, {0, 0, false, true}};
        EXPECT_EQ(
            std::vector<GameState::LevelStateSG>(states.levelsStateSG.begin(), states.levelsStateSG.end()),
            expected);
        EXPECT_EQ(states.lastLevelUnlockedID, "level_03");
        game.Start();
    }
}

TEST(DataManagerLoad, ALastUnlockedLevelThisBuildLacksIsKeptUntilAnotherIsUnlocked) {
    StartedGame game(3);
    GameState saved = ReadDescription("a_default");
    saved.playerProgressionSG.levelsStateSG =
        SavedList<GameState::LevelStateSG>::FromStored({{1, 3, true, true}, {4, 0, false, true}}, 4, 2);
    saved.playerProgressionSG.lastLevelUnlockedID = "level_04";
    WriteBytes(game.folder.File("gameData.dat"), SaveCodec::Encode(saved));
    game.Start();
    // The database ends at level 3, so "level_04" finds nothing and the answer is null. Callers
    // must expect that even when levels are unlocked.
    EXPECT_EQ(game.progression.GetLastUnlockedLevel(), nullptr);
    // Saving with no new unlock must write the unknown id back, not an empty one or the highest
    // known level.
    engine::Engine::Current().SendApplicationQuit();
    EXPECT_EQ(DecodeFile(game.folder.File("gameData.dat")).playerProgressionSG.lastLevelUnlockedID,
              "level_04");
    game.Start();
    // Passing level 1 unlocks level 2, and that real unlock is what replaces the stored id.
    game.progression.LevelPassed(game.Level(1), 3);
    engine::Engine::Current().SendApplicationQuit();
    EXPECT_EQ(DecodeFile(game.folder.File("gameData.dat")).playerProgressionSG.lastLevelUnlockedID,
              "level_02");
}

// Both events must lead to the same save, so one body runs for each with identical expectations.
TEST(DataManagerPause, PauseAndQuitSaveWhatTheModulesHold) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        StartedGame game;
        game.Start();
        game.progression.LevelPassed(game.Level(1), 2);
        game.ads.timer = 42.5f;
        // Drops the start-up calls, leaving only those caused by the pause or quit. The time
        // manager has to be told first, before the modules fill in the state to be saved.
        game.log.clear();
        if (quit) {
            engine::Engine::Current().SendApplicationQuit();
        } else {
            engine::Engine::Current().SendApplicationPause(true);
        }
        EXPECT_EQ(game.log, (CallLog{"time.ApplicationPause", "ads.UpdateSavedGame"}));
        GameState written = DecodeFile(game.folder.File("gameData.dat"));
        ASSERT_EQ(written.playerProgressionSG.levelsStateSG.size(), 2);
        EXPECT_EQ(written.playerProgressionSG.levelsStateSG[0], (GameState::LevelStateSG{1, 2, true, true}));
        EXPECT_EQ(written.playerProgressionSG.levelsStateSG[1], (GameState::LevelStateSG{2, 0, false, true}));
        EXPECT_EQ(written.playerProgressionSG.lastLevelUnlockedID, "level_02");
        // 42.5 has an exact float form, so plain equality holds after writing and reading.
        EXPECT_EQ(written.adsModuleSG.currentTimerInterstitials, 42.5f);
    }
}

TEST(DataManagerPause, PauseDuringAnAdvertSavesAndTheNextResumeSkipsTheTimeManager) {
    StartedGame game;
    game.Start();
    // Checks that start-up connected the advert module to the data manager; the call below needs
    // that hook to be set.
    ASSERT_TRUE(game.ads.showingAd);
    auto& engine = engine::Engine::Current();

    game.ads.showingAd();  // the advert goes on screen
    EXPECT_TRUE(game.data->showingAd);
    game.progression.UnlockLevel(game.Level(4));
    game.log.clear();
    engine.SendApplicationPause(true);
    // Two entries, level 1 from the defaults and level 4 just unlocked: an advert on screen does
    // not stop the save.
    EXPECT_EQ(DecodeFile(game.folder.File("gameData.dat")).playerProgressionSG.levelsStateSG.size(), 2);
    engine.SendApplicationPause(false);
    // Coming back from an advert is not a real return to the game, so the time manager is not
    // told. The flag is used up by this one resume.
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "time.ApplicationResume"), 0);
    EXPECT_FALSE(game.data->showingAd);

    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    // The log was not cleared in between, so the count of 1 belongs to the second resume alone.
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "time.ApplicationResume"), 1);
}

TEST(DataManagerPause, AFailedWriteLeavesTheOldFileAndKeepsTheData) {
    StartedGame game;
    game.Start();
    const auto before = ReadBytes(game.folder.File("gameData.dat"));
    // The temporary file cannot be created: a folder is in its way.
    std::filesystem::create_directory(game.folder.File("gameData.dat.tmp"));
    // A win makes the new state differ from the file, so an unchanged file afterwards shows that
    // the failed write never touched it.
    game.progression.LevelPassed(game.Level(1), 3);
    engine::Engine::Current().SendApplicationPause(true);
    EXPECT_EQ(ReadBytes(game.folder.File("gameData.dat")), before);
    // With the way clear, the next pause saves the 3 stars without the level being played again,
    // so the failed attempt lost nothing held in memory.
    std::filesystem::remove(game.folder.File("gameData.dat.tmp"));
    engine::Engine::Current().SendApplicationPause(true);
    EXPECT_EQ(
        DecodeFile(game.folder.File("gameData.dat")).playerProgressionSG.levelsStateSG[0].starsCollected, 3);
}

}  // namespace
}  // namespace game
