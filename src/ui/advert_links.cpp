#include "src/ui/advert_links.hpp"

#include "engine/core/game_object.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/levels_grid.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/top_bar_ui.hpp"

namespace game {

bool AdvertLinks::InGameplay() const {
    const GameController* gc = gameController.get();
    return gc && gc->gameObject().activeSelf();
}

void AdvertLinks::Open(const AdvertLink& link) {
    switch (link.kind) {
        case AdvertLink::Kind::PlayLevel:
            PlayLevel(link.levelNumber);
            return;
        case AdvertLink::Kind::LevelGrid:
            ToLevelGrid(link.levelNumber);
            return;
        case AdvertLink::Kind::Leaderboard:
            ToLevelGrid(0);
            if (ScreensController* s = screens.get())
                if (TopBarUI* bar = s->topBarScreen.get()) bar->OpenPlayGames();
            return;
    }
}

void AdvertLinks::PlayLevel(int levelNumber) {
    const bool known = levelDatabase && levelNumber >= 1 && levelNumber <= levelDatabase->count();
    const LevelData* level = known ? &levelDatabase->GetLevelByNumber(levelNumber) : nullptr;
    // An advert names only unlocked levels; should it not be, the grid is the honest place to go.
    if (!level || !playerProgression || !playerProgression->IsUnlocked(*level)) {
        ToLevelGrid(0);
        return;
    }
    if (InGameplay()) {
        gameController->PlayLevel(*level);
    } else if (ScreensController* s = screens.get()) {
        s->GoToGameplay(*level);
    }
}

// `levelNumber` 0: the grid opens where it always does (on the last unlocked level's page).
void AdvertLinks::ToLevelGrid(int levelNumber) {
    ScreensController* s = screens.get();
    if (!s) return;
    LevelsSelectionScreen* grid = s->levelsSelectionScreen.get();
    if (InGameplay()) {
        // As the win screen's grid button leaves: through the back action gameplay pushed.
        if (auto* back = Singleton<Backbutton>::instance(); back && back->count() > 0)
            back->ExecuteBackButton();
        else
            gameController->BackToLevelsSelection();
    } else if (!grid || !grid->gameObject().activeSelf()) {
        s->GoToMainMenu();
    }
    if (grid && levelNumber > 0)
        if (LevelsGrid* page = grid->levelsGrid.get())
            page->ShowLevels(LevelsSelectionScreen::GetMinLevelByLevelNumber(levelNumber));
}

}  // namespace game
