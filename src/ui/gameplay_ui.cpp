#include "src/ui/gameplay_ui.hpp"

#include "engine/core/application.hpp"
#include "src/common/singleton.hpp"
#include "src/level/game_controller.hpp"

namespace game {

void GameplayUI::Win(int starsCollected) {
    shownWinStars = starsCollected;
    if (!advanceOnWin) return;
    if (auto* gc = Singleton<GameController>::instance()) gc->NextLevel();
}

void GameplayUI::BackToLevelsSelection() {
    returnedToMenu = true;
    engine::Application::Quit();
}

}  // namespace game
