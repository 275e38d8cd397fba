// The game booted the way the executable does it, straight into a level.
#include "src/app/boot.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/ui_driver.hpp"
#include "engine/core/json.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/tap_to_start_controller.hpp"
#include "src/actors/tap_to_start_heart.hpp"
#include "src/app/quit_on_leaving.hpp"
#include "src/common/layers.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/save_codec.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/abstract_screen.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/tap_to_start_ui.hpp"
#include "support/scratch_folder.hpp"

namespace {

// The fixture adds nothing to its base: each test builds its own harness in its body, and what the
// game saves is looked for in `dir`.
class BootTest : public testsupport::ScratchFolderTest {};

TEST_F(BootTest, StartsInLevelOneRegisteredAndWritesTheFirstSave) {
    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    ASSERT_TRUE(game::BootLevel(h.engine(), 1));
    // An unknown level number is refused by the return value alone. The refused call must also
    // leave the level 1 boot standing, which the checks on the current level below confirm.
    EXPECT_FALSE(game::BootLevel(h.engine(), 999));
    h.Frames(5);
    auto* gc = game::Singleton<game::GameController>::instance();
    ASSERT_NE(gc, nullptr);
    game::LevelController* level = gc->GetCurrentLevelController();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->levelData->levelNumber, 1);
    EXPECT_EQ(level->GetState(), game::LevelController::State::WAITING_FOR_LINE);
    // Nothing has been drawn or passed yet, so the file can only come from booting.
    EXPECT_TRUE(std::filesystem::exists(dir / "gameData.dat"));

    // Back walks the stack: the level is unloaded for the grid, the grid gives way to tap-to-start,
    // and there the back key leaves the game.
    const int levelScene = level->levelData->sceneIndex;
    auto* screens = game::Singleton<game::ScreensController>::instance();
    ASSERT_NE(screens, nullptr);
    // The attract display behind tap-to-start runs only while that screen shows.
    auto* tapToStart = dynamic_cast<game::TapToStartUI*>(screens->tapToStartScreen.get());
    ASSERT_NE(tapToStart, nullptr);
    ASSERT_TRUE(tapToStart->attractDisplay);
    const engine::GameObject& attract = tapToStart->attractDisplay->gameObject();
    // The hierarchy state also counts the parents, so the display is off whenever something above
    // it is off, whatever its own flag says.
    EXPECT_FALSE(attract.activeInHierarchy()) << "out of the level's physics";
    h.BackKey();
    h.Frames(2);
    // Looked up by the index copied before the key press: `level` belonged to the scene just
    // unloaded and must not be read from here on.
    EXPECT_EQ(engine::SceneManager::GetSceneByBuildIndex(levelScene), nullptr);
    EXPECT_TRUE(screens->levelsSelectionScreen->gameObject().activeSelf());
    EXPECT_FALSE(attract.activeInHierarchy());
    EXPECT_FALSE(h.engine().quitRequested());
    h.BackKey();
    h.Frames(2);
    EXPECT_TRUE(screens->tapToStartScreen->gameObject().activeSelf());
    EXPECT_TRUE(attract.activeInHierarchy());
    EXPECT_FALSE(h.engine().quitRequested()) << "the press that brings tap-to-start back does not also quit";
    // A heart stays kinematic until it is thrown, so the wait has to be long enough for the last
    // one to go.
    h.Seconds(2);
    for (const auto& heart : tapToStart->attractDisplay->tapToStartHearts)
        EXPECT_FALSE(heart->railEntity->rb->isKinematic()) << "every heart has been thrown";
    h.BackKey();
    h.Frames(2);
    EXPECT_FALSE(h.engine().quitRequested()) << "tap-to-start asks first";
    ASSERT_TRUE(uitest::Click(h, "QuitYes"));
    EXPECT_TRUE(h.engine().quitRequested());
}

// The win is recorded in play, then the next scene's builder throws. The error travels out of the
// frame loop, and the save is read from disk afterwards to show that the win got there first.
TEST_F(BootTest, AnErrorDuringPlayComesOutOnlyAfterTheWinIsSaved) {
    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    h.engine().catalogue().Register(99, "Broken", [](engine::Scene&) {
        throw engine::ContentError("broken.json: field 'stars': missing");
    });
    try {
        // Declared inside the try block so that unwinding destroys it before the handler runs. The
        // harness is declared outside, so the engine it was given is still alive at that point.
        game::QuitOnLeaving quit(h.engine());
        ASSERT_TRUE(game::BootLevel(h.engine(), 1));
        h.Frames(5);
        auto& progression = game::GameAssets::Find()->playerProgression;
        // Passing level 1 with 3 stars also unlocks level 2, which is why the save below holds two
        // records.
        progression.LevelPassed(progression.levelDatabase->GetLevelByNumber(1), 3);
        engine::SceneManager::LoadSceneAsync(99);  // as the next level's scene would be
        h.Frames(2);
        // Reached only if neither the load nor the frames after it threw.
        ADD_FAILURE() << "the broken scene was built";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
    }
    // Decoded from the file into a separate state, because the live one would show the win even if
    // it had never been written.
    std::vector<uint8_t> bytes;
    ASSERT_EQ(engine::Files::Read((dir / "gameData.dat").string(), bytes, 1 << 20),
              engine::Files::ReadStatus::Ok);
    game::GameState saved;
    ASSERT_TRUE(game::SaveCodec::Decode(bytes, saved));
    const auto& states = saved.playerProgressionSG.levelsStateSG;
    ASSERT_EQ(states.size(), 2);
    // The fields are level number, stars, passed and unlocked.
    EXPECT_EQ(*states.begin(), (game::GameState::LevelStateSG{1, 3, true, true}));
    EXPECT_EQ(saved.playerProgressionSG.lastLevelUnlockedID, "level_02");
}

TEST_F(BootTest, TheLayerMatrixIsSetOnceAtStartUpAndLevelLoadsLeaveIt) {
    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    using game::Layers;
    // True means the pair passes through each other. These checks come before any level is booted,
    // so registering the scenes must have set the matrix by itself.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(Layers::NO_DRAW_ZONE, Layers::HEART));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(Layers::NO_DRAW_ZONE, Layers::BALL));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(Layers::HEART_TRIGGER, Layers::BALL));
    // The trigger ignores balls but must still meet the heart.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Layers::HEART_TRIGGER, Layers::HEART));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Layers::HEART, Layers::BALL));
    // A setting changed after start-up is not rewritten by building a level.
    engine::Physics::IgnoreLayerCollision(Layers::NO_DRAW_ZONE, Layers::HEART, false);
    ASSERT_TRUE(game::BootLevel(h.engine(), 1));
    h.Frames(3);
    // Had building the level set the matrix again, this pair would be back to true, as it was at
    // the start.
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(Layers::NO_DRAW_ZONE, Layers::HEART));
}

}  // namespace
