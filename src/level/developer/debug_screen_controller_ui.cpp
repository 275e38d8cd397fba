/*
 * Unlocks the whole database on request, then sends the level selection screen to its grid. The
 * unlocks come first because the grid is rebuilt from the progress they change.
 */
#include "src/level/developer/debug_screen_controller_ui.hpp"

#include "engine/core/game_object.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/levels_selection_screen.hpp"

namespace game {

void DebugScreenControllerUI::UnlockAllLevels() {
    if (levelDatabase && playerProgression)
        for (const LevelData& level : levelDatabase->levels) playerProgression->UnlockLevel(level);
    if (LevelsSelectionScreen* screen = mainMenuControllerUI.get()) screen->GoToLevelsSelection();
}

void DebugScreenControllerUI::Close() {
    gameObject().SetActive(false);
}

}  // namespace game
