// The developer screens in the booted game: their top-bar entries exist only in --debug runs, the
// tuning screen ends a stroke and its values reach play only when the level restarts, and
// unlock-all takes the locks off the grid at once. Everything is clicked through the input queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/ui/ui_tree.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/app/boot.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/developer/balancing_screen_ui.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/square_level_ui.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "support/scratch_folder.hpp"

namespace {

using engine::Vector2;

class DeveloperScreensTest : public testsupport::ScratchFolderTest {
protected:
    // Level 1 ready for its first stroke, with the menu scene behind it.
    void BootLevelOne(bool debug) {
        game::RegisterScenes(h.engine(), {.debug = debug});
        ASSERT_TRUE(game::BootLevel(h.engine(), 1));
        ASSERT_TRUE(h.RunUntil([] { return Level() && Level()->GetState() == State::WAITING_FOR_LINE; }, 60));
    }

    using State = game::LevelController::State;
    static game::LevelController* Level() {
        auto* gc = game::Singleton<game::GameController>::instance();
        return gc ? gc->GetCurrentLevelController() : nullptr;
    }
    static game::Draw* Draw() { return game::Singleton<game::Draw>::instance(); }
    static game::GameplayConfig& Config() { return game::GameAssets::Find()->gameplayConfig; }

    static std::vector<engine::UiElement> Visible(const std::string& name) {
        std::vector<engine::UiElement> out;
        for (engine::UiElement& e : engine::CollectVisibleUi())
            if (e.name == name) out.push_back(e);
        return out;
    }
    static engine::Rect RectOf(const std::string& name) {
        const std::vector<engine::UiElement> found = Visible(name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? engine::Rect{} : found.front().rect;
    }
    // A press and release at `along` (0..1) of the element's width, on its centre line.
    void Click(const std::string& name, float along = 0.5f) {
        const engine::Rect r = RectOf(name);
        const Vector2 at{r.x + r.width * along, r.y + r.height * 0.5f};
        h.PointerMove(at);
        h.PointerDown(at);
        h.Frame();
        h.PointerUp(at);
        h.Frame();
    }

    // A slow diagonal across the open sky of level 1, one frame per point.
    static std::vector<Vector2> SkyStroke() {
        return {{250, 1000}, {350, 980}, {450, 960}, {550, 940}, {650, 920}};
    }
    void Press(const std::vector<Vector2>& points) {
        h.PointerDown(points.front());
        h.Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            h.PointerMove(points[i]);
            h.Frame();
        }
    }
    void Release(Vector2 at) {
        h.PointerUp(at);
        h.Frame();
    }
    static int ShownRails() {
        int n = 0;
        for (game::RailObject* r : Draw()->railsObjects) n += r->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    engine::TestHarness h;
};

TEST_F(DeveloperScreensTest, TopBarEntriesExistOnlyInDebugRuns) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "--debug" : "player run");
        engine::TestHarness run;  // a fresh engine each time
        game::RegisterScenes(run.engine(), {.debug = debug});
        ASSERT_TRUE(game::BootLevel(run.engine(), 1));
        run.Frames(5);
        for (const char* name : {"GoToDebugScreen", "OpenBalancingScreen"})
            EXPECT_EQ(Visible(name).size(), debug ? 1u : 0u) << name;
        EXPECT_TRUE(Visible("Apply").empty() && Visible("UnlockAllLevels").empty())
            << "screens wait to be opened";
    }
}

TEST_F(DeveloperScreensTest, OpeningTheTuningScreenEndsTheStrokeAndClosingItDrawsAgain) {
    BootLevelOne(true);
    const std::vector<Vector2> stroke = SkyStroke();
    Press(stroke);
    ASSERT_TRUE(Draw()->touching);

    // A second control opens the screen while the finger is still down, as its button would.
    auto* screens = game::Singleton<game::ScreensController>::instance();
    ASSERT_NE(screens, nullptr);
    screens->topBarScreen->OpenBalancingScreen();
    h.Frame();
    EXPECT_FALSE(Draw()->touching);
    EXPECT_FALSE(Draw()->drawEnabled);
    h.PointerMove({700, 900});
    h.Frame();
    Release({700, 900});
    EXPECT_EQ(ShownRails(), 0) << "the interrupted stroke is not built";
    EXPECT_EQ(Level()->GetState(), State::WAITING_FOR_LINE);

    // The release on Close lands where the screen was: it must not build the interrupted stroke.
    Click("Close");
    h.Frame();
    EXPECT_TRUE(Visible("Apply").empty());
    EXPECT_EQ(ShownRails(), 0);
    EXPECT_EQ(Level()->GetState(), State::WAITING_FOR_LINE);
    EXPECT_TRUE(Draw()->drawEnabled);
    Press(stroke);
    Release(stroke.back());
    EXPECT_EQ(ShownRails(), 1);
    EXPECT_EQ(Level()->GetState(), State::HEART_LAUNCHED);
}

TEST_F(DeveloperScreensTest, TunedValuesReachPlayOnlyWhenTheLevelRestarts) {
    BootLevelOne(true);
    const game::GameplayConfig before = Config();
    const engine::Ref<game::LevelController> first(Level());  // null once that level is gone

    Click("OpenBalancingScreen");
    h.Frame();
    // Every slider's range holds its default, so opening the screen changes nothing.
    EXPECT_EQ(Config().gravity, before.gravity);
    EXPECT_EQ(Config().maxSpeedHeart, before.maxSpeedHeart);
    EXPECT_EQ(Config().bounceForce, before.bounceForce);
    EXPECT_EQ(Config().timeToLineOut, before.timeToLineOut);
    EXPECT_EQ(Config().initialForce, before.initialForce);
    EXPECT_EQ(Config().speed, before.speed);
    EXPECT_EQ(Visible("gravityValue").at(0).text, "9.81");

    // Three quarters along 0..30, written the frame the pointer moves it.
    Click("gravity", 0.75f);
    EXPECT_NEAR(Config().gravity, 22.5f, 0.1f);
    EXPECT_EQ(std::stof(Visible("gravityValue").at(0).text), Config().gravity)
        << "the label reads back exactly";
    Click("Close");
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -before.gravity) << "the running level keeps its gravity";

    // Reopened, the sliders show the record as it now is; a second value joins the first.
    Click("OpenBalancingScreen");
    Click("speed", 0.5f);  // 6 of 0..12
    EXPECT_FLOAT_EQ(Config().speed, 6);
    EXPECT_FLOAT_EQ(Level()->goodHeart->speed, before.speed);
    EXPECT_FLOAT_EQ(Draw()->timeToLineOut, before.timeToLineOut);

    Click("Apply");
    ASSERT_TRUE(h.RunUntil([&first] { return !first && Level() && Level()->goodHeart; }, 120));
    h.Frame();
    EXPECT_TRUE(Visible("Apply").empty()) << "Apply closes the screen";
    EXPECT_FLOAT_EQ(engine::Physics::gravity().y, -Config().gravity);
    EXPECT_FLOAT_EQ(Level()->goodHeart->speed, 6);
    EXPECT_TRUE(Draw()->drawEnabled);
}

TEST_F(DeveloperScreensTest, UnlockAllTakesEveryLockOffTheGrid) {
    // The player's way in: consent, tap-to-start, the grid.
    game::RegisterScenes(h.engine(), {.debug = true});
    game::BootGame(h.engine());
    for (const char* step : {"Yes", "GoToLevelSelection"}) {
        ASSERT_TRUE(
            h.RunUntil([step] { return Visible(step).size() == 1 && Visible(step)[0].interactable; }, 900))
            << step;
        Click(step);
    }
    auto* screens = game::Singleton<game::ScreensController>::instance();
    ASSERT_TRUE(
        h.RunUntil([screens] { return screens->levelsSelectionScreen->gameObject().activeSelf(); }, 60));
    game::LevelsGrid* grid = screens->levelsSelectionScreen->levelsGrid.get();
    auto locks = [grid] {
        int n = 0;
        for (auto& square : grid->squareLevelUI) n += square->lockObject->activeSelf() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(locks(), 5) << "a fresh save has only level 1 unlocked";

    Click("GoToDebugScreen");
    Click("UnlockAllLevels");
    Click("CloseDebugScreen");
    // The grid shows the page of the last level at once, without its locks, and so does every page.
    const auto& db = *game::GameAssets::Find()->levelDatabase;
    EXPECT_EQ(grid->minLevel, db.count() - 5);
    EXPECT_EQ(locks(), 0);
    for (int page = 1; page <= db.count(); page += 6) {
        grid->ShowLevels(page);
        EXPECT_EQ(locks(), 0) << "page from level " << page;
        for (auto& square : grid->squareLevelUI) EXPECT_TRUE(square->interactable);
    }
    grid->ShowLevels(1);
    Click("Level 2");  // locked before, and now it plays
    EXPECT_TRUE(h.RunUntil([] { return Level() && Level()->levelData->levelNumber == 2; }, 120));
}

}  // namespace
