// The level grid's squares and page buttons over a hand-made progression.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/test_harness.hpp"
#include "game/ui/numbered_levels.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/square_level_ui.hpp"
#include "src/ui/star_ui.hpp"

namespace {

using namespace game;

// Checks what six level squares and two page buttons show for a given database and progression,
// and what a click on a square does. Grid wires a fresh database, an empty progression, the
// buttons and the squares into one LevelsGrid, and calls Init last, once those references are in
// place. A test then adds the level states it needs, calls ShowLevels and reads the squares back.
// A level without a state counts as locked, so a test that wants an open square must add one.
struct Grid {
    engine::TestHarness h;
    LevelDatabase db;
    PlayerProgression progression;
    LevelsGrid* grid = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* previous = nullptr;

    explicit Grid(int levels) {
        uitest::AddNumberedLevels(db, levels);
        progression.levelDatabase = &db;
        grid = engine::CreateGameObject("Grid")->AddComponent<LevelsGrid>();
        grid->levelDatabase = &db;
        grid->playerProgression = &progression;
        next = engine::CreateGameObject("NextLevels");
        previous = engine::CreateGameObject("PreviousLevels");
        grid->btNextLevels.Reset(next);
        grid->btPreviousLevels.Reset(previous);
        // Six squares make one page, so 12 levels fill two pages exactly: 1-6 and 7-12.
        for (int i = 0; i < 6; ++i) {
            auto* square = engine::CreateGameObject("Square")->AddComponent<SquareLevelUI>();
            for (int s = 0; s < 3; ++s)
                square->starsUI.emplace_back(engine::CreateGameObject("Star")->AddComponent<StarUI>());
            square->lockObject.Reset(engine::CreateGameObject("Lock"));
            square->youAreHere.Reset(engine::CreateGameObject("Marker"));
            grid->squareLevelUI.emplace_back(square);
        }
        grid->Init();
    }
    SquareLevelUI* Square(int i) { return grid->squareLevelUI[i].get(); }
};

TEST(LevelGrid, PageButtonsShowOnlyWhereThereIsAPageToGoTo) {
    Grid g(12);
    g.grid->ShowLevels(1);
    EXPECT_TRUE(g.next->activeSelf());
    EXPECT_FALSE(g.previous->activeSelf());
    EXPECT_EQ(g.Square(0)->gameObject().name, "Level 1");
    g.grid->NextLevels();
    EXPECT_FALSE(g.next->activeSelf()) << "no full page after 7-12";
    EXPECT_TRUE(g.previous->activeSelf());
    EXPECT_EQ(g.Square(5)->gameObject().name, "Level 12") << "squares are named after the level they show";
}

TEST(LevelGrid, ALockedSquareShowsItsLockAndStarsButTakesNoTouch) {
    Grid g(6);
    // The last argument separates the two: true opens level 1, false keeps level 2 locked. Levels
    // 3 to 6 get no state.
    g.progression.levelsState.emplace_back(g.db.levels[0], 3, true, true);
    g.progression.levelsState.emplace_back(g.db.levels[1], 2, true, false);  // stars, yet locked
    g.grid->ShowLevels(1);
    SquareLevelUI* open = g.Square(0);
    SquareLevelUI* locked = g.Square(1);
    EXPECT_TRUE(open->interactable);
    EXPECT_FALSE(open->lockObject->activeSelf());
    // Stars light from index 0 up, so a count of 3 lights index 2 while a count of 2 stops at
    // index 1.
    EXPECT_TRUE(open->starsUI[2]->isOn());
    EXPECT_FALSE(locked->interactable);
    EXPECT_TRUE(locked->lockObject->activeSelf());
    EXPECT_TRUE(locked->starsUI[1]->isOn());
    EXPECT_FALSE(locked->starsUI[2]->isOn());
    EXPECT_FALSE(g.Square(2)->interactable) << "no state at all: locked";

    // A touch on the open square loads its level; one on the locked square asks for nothing.
    for (int index : {6, 7}) g.h.engine().catalogue().Register(index, "level", [](engine::Scene&) {});
    g.grid->levelsSelectionScreen.Reset(
        engine::CreateGameObject("Screen")->AddComponent<LevelsSelectionScreen>());
    // Square 1 shows level 2, whose scene is 5 + 2 = 7. Frames run before the check to give a load
    // time to show.
    locked->OnClick();
    g.h.Frames(3);
    EXPECT_FALSE(engine::SceneManager::IsLoaded(7));
    open->OnClick();
    open->OnClick();  // a double click
    g.h.Frames(3);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(6));
    // IsLoaded would be true for two copies as well, so the copies of scene 6 are counted.
    int levelScenes = 0;
    for (const auto& scene : g.h.engine().loadedScenes()) levelScenes += scene->buildIndex() == 6 ? 1 : 0;
    EXPECT_EQ(levelScenes, 1) << "a double click loads the level once";
}

}  // namespace
