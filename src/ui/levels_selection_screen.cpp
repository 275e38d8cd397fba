#include "src/ui/levels_selection_screen.hpp"

#include "engine/core/game_object.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/screens_controller.hpp"

namespace game {

void LevelsSelectionScreen::Init() {
    AbstractScreen::Init();
    if (LevelsGrid* grid = levelsGrid.get()) grid->Init();
}

void LevelsSelectionScreen::Show() {
    GoToLevelsSelection();
    AbstractScreen::Show();
}

int LevelsSelectionScreen::GetMinLevelByLevelNumber(int levelNumber) {
    return (levelNumber / LEVELS_PER_PAGE - (levelNumber % LEVELS_PER_PAGE == 0 ? 1 : 0)) * LEVELS_PER_PAGE +
           1;
}

void LevelsSelectionScreen::GoToLevelsSelection() {
    LevelsGrid* grid = levelsGrid.get();
    if (!grid) return;
    const LevelData* last = playerProgression ? playerProgression->GetLastUnlockedLevel() : nullptr;
    grid->gameObject().SetActive(true);
    grid->ShowLevels(GetMinLevelByLevelNumber(last ? last->levelNumber : 1));
}

void LevelsSelectionScreen::GoToLevel(const LevelData& levelData) {
    // A second touch while the first level loads (a double click) must not add a second level.
    if (loading && !loading->isDone) return;
    loading = engine::SceneManager::LoadSceneAsync(levelData.sceneIndex);
    loading->allowSceneActivation = true;
    loaded = loading->completed.Add([this](engine::AsyncOperation& op) { LevelLoaded(op); });
}

// Gameplay is entered from the completion callback, before the level's controllers start, so
// that they find the game controller active when they register.
void LevelsSelectionScreen::LevelLoaded(engine::AsyncOperation&) {
    loaded.Disconnect();
    if (auto* screens = Singleton<ScreensController>::instance()) screens->GoToGameplay();
    if (GameController* gc = gameController.get()) gc->InitGameplay();
}

}  // namespace game
