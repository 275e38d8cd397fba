// A save killed at any moment leaves "gameData.dat" holding either the old state or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "src/progression/save_codec.hpp"
#include "started_game.hpp"

namespace game {
namespace {

using namespace progression_test;

// The k-th state a saver writes; its size changes with k so that old and new files differ in length.
void FillState(GameState& s, int64_t k) {
    s.Init();
    s.timeManagerSG.lastDateTimeTicks = k;
    for (int64_t i = 0; i < k % 40; ++i)
        s.playerProgressionSG.levelsStateSG.Add({static_cast<int32_t>(i + 1), 3, true, true});
    s.playerProgressionSG.lastLevelUnlockedID = "level_" + std::to_string(k);
}

TEST(SaveCrashSafety, KilledWhileSavingTheFileIsAlwaysTheOldOrTheNewState) {
    StartedGame game;
    game.Start();
    const std::string path = game.folder.File("gameData.dat");
    FillState(*game.data->savedGame, 0);
    game.data->SaveData();

    std::mt19937 rng(1234);
    int64_t lastSeen = 0;
    const int KILLS = 400;
    for (int kill = 0; kill < KILLS; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int64_t k = lastSeen + 1;; ++k) {
                FillState(*game.data->savedGame, k);
                game.data->SaveData();
            }
        }
        usleep(static_cast<useconds_t>(rng() % 4000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        GameState onDisk;
        std::string error;
        ASSERT_TRUE(SaveCodec::Decode(ReadBytes(path), onDisk, &error))
            << "after kill " << kill << ": " << error;
        const int64_t k = onDisk.timeManagerSG.lastDateTimeTicks;
        ASSERT_GE(k, lastSeen) << "after kill " << kill;
        GameState expected;
        FillState(expected, k);
        ASSERT_EQ(onDisk, expected) << "after kill " << kill;
        lastSeen = k;
    }
    EXPECT_GT(lastSeen, 0);  // saves did complete between kills
    std::printf("%d kills, %lld saves completed\n", KILLS, static_cast<long long>(lastSeen));
}

}  // namespace
}  // namespace game
