/*
 * Pages through the levels with a fixed set of tiles: minLevel is the first level shown, and each
 * page change sets it and calls UpdateGUI, which refills the tiles and shows or hides the page
 * buttons. A tile's choice comes back through LoadLevel and goes on to the screen.
 */
#include "src/ui/levels_grid.hpp"

#include "engine/core/game_object.hpp"
#include "src/level/data/level_database.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/square_level_ui.hpp"

namespace game {

void LevelsGrid::Init() {
    for (auto& ref : squareLevelUI)
        if (SquareLevelUI* square = ref.get()) {
            square->levelSelectionUI.Reset(this);
            square->playerProgression = playerProgression;
        }
}

void LevelsGrid::UpdateGUI() {
    // Without a database the count is 0, so the tiles are all hidden and no level is looked up.
    const int levels = levelDatabase ? levelDatabase->count() : 0;
    for (size_t i = 0; i < squareLevelUI.size(); ++i) {
        SquareLevelUI* square = squareLevelUI[i].get();
        if (!square) continue;
        const int number = minLevel + static_cast<int>(i);
        // The shipped level count is a multiple of the page size; a partial page hides the rest.
        square->gameObject().SetActive(number <= levels);
        if (number <= levels) square->UpdateGUI(levelDatabase->GetLevelByNumber(number));
    }
    if (engine::GameObject* next = btNextLevels.get()) next->SetActive(minLevel + 6 < levels);
    if (engine::GameObject* previous = btPreviousLevels.get()) previous->SetActive(minLevel > 1);
}

void LevelsGrid::NextLevels() {
    minLevel += 6;
    UpdateGUI();
}

// Expects a page after the first, which holds for the button because UpdateGUI hides it at
// minLevel 1; from 7 this gives 1.
void LevelsGrid::PreviousLevels() {
    minLevel -= 6;
    UpdateGUI();
}

void LevelsGrid::ShowLevels(int firstLevel) {
    minLevel = firstLevel;
    UpdateGUI();
}

void LevelsGrid::LoadLevel(const LevelData& levelData) {
    if (LevelsSelectionScreen* screen = levelsSelectionScreen.get()) screen->GoToLevel(levelData);
}

}  // namespace game
