// The loop a player goes round: grid, level, win screen, next level, back to the grid, restart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/preferences.hpp"
#include "src/app/boot.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/player_config_module.hpp"
#include "support/scratch_folder.hpp"

namespace {

class MenuLoopTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        engine::Preferences::SetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED, 1);
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
    }
    // Build indices of the level scenes loaded now.
    std::vector<int> LevelScenes() {
        std::vector<int> out;
        for (const auto& scene : h.engine().loadedScenes())
            if (scene->buildIndex() >= 6) out.push_back(scene->buildIndex());
        return out;
    }
    game::LevelController* Level() { return game::GameController::CurrentLevel(); }
    // Plays the current level's recorded solution through the input queue.
    void PlaySolution() {
        ASSERT_TRUE(h.RunUntil([&] { return Level() != nullptr; }));
        game::LevelController* level = Level();
        auto* player =
            level->gameObject().scene().CreateGameObject("Player")->AddComponent<game::SolutionPlayer>();
        player->strokes = game::LevelCatalogue::Get().FileOf(level->levelData->levelNumber).solution;
        player->camera = level->levelCamera;
    }

    engine::TestHarness h;
};

TEST_F(MenuLoopTest, TwoLevelsThroughTheGridLeaveExactlyOneLevelSceneLoaded) {
    using uitest::Click;
    using uitest::WaitFor;
    ASSERT_TRUE(WaitFor(h, "GoToLevelSelection"));
    ASSERT_TRUE(Click(h, "GoToLevelSelection"));
    ASSERT_TRUE(WaitFor(h, "Level 1"));
    ASSERT_TRUE(Click(h, "Level 1"));
    PlaySolution();
    ASSERT_TRUE(WaitFor(h, "Next"));
    EXPECT_EQ(LevelScenes(), std::vector<int>{6});

    // The win screen's grid button takes the back action's way: the level is unloaded.
    ASSERT_TRUE(Click(h, "BackToLevelsSelection"));
    ASSERT_TRUE(WaitFor(h, "Level 2"));
    h.Frames(2);
    EXPECT_TRUE(LevelScenes().empty());

    ASSERT_TRUE(Click(h, "Level 1"));
    PlaySolution();
    ASSERT_TRUE(WaitFor(h, "Next"));
    ASSERT_TRUE(Click(h, "Next"));
    ASSERT_TRUE(h.RunUntil([&] { return Level() && Level()->levelData->levelNumber == 2; }));
    EXPECT_EQ(LevelScenes(), std::vector<int>{7});

    // The top bar's restart is the way out of a stuck level: the same level, once.
    ASSERT_TRUE(WaitFor(h, "RestartLevelButton"));
    const engine::Ref<game::LevelController> before(Level());  // null once that level is gone
    ASSERT_TRUE(Click(h, "RestartLevelButton"));
    ASSERT_TRUE(h.RunUntil([&] { return !before && Level(); }));
    EXPECT_EQ(LevelScenes(), std::vector<int>{7});

    // A player hammering restart still has one level, which then plays.
    for (int i = 0; i < 6; ++i) {
        if (uitest::Ready("RestartLevelButton")) Click(h, "RestartLevelButton");
        h.Frame();
    }
    ASSERT_TRUE(h.RunUntil([&] { return Level() != nullptr; }));
    h.Frames(30);
    EXPECT_EQ(LevelScenes(), std::vector<int>{7});

    ASSERT_TRUE(Click(h, "BackButton"));
    ASSERT_TRUE(WaitFor(h, "Level 3"));
    h.Frames(2);
    EXPECT_TRUE(LevelScenes().empty());
}

}  // namespace
