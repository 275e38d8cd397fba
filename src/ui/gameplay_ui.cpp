#include "src/ui/gameplay_ui.hpp"

#include "src/common/singleton.hpp"
#include "src/level/game_controller.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/level_tip_ui.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/win_screen_ui.hpp"

namespace game {

void GameplayUI::OnEnable() {
    KeepWhileActive(GameController::OnLevelRestarted().Add([this] {
        DisableAll();
        if (TopBarUI* bar = topBarUI.get()) bar->RestartLevelGUI();
    }));
    KeepWhileActive(GameController::OnNextLevel().Add([this] {
        DisableAll();
        if (auto* screens = Singleton<ScreensController>::instance()) screens->GoToGameplay();
    }));
}

void GameplayUI::DisableAll() {
    if (WinScreenUI* win = winScreenUI.get()) win->Hide();
    if (LevelTipUI* tip = levelTipUI.get()) tip->Hide();
}

void GameplayUI::ShowLevelTip(const std::string& tip) {
    if (LevelTipUI* t = levelTipUI.get()) t->Show(tip);
}

void GameplayUI::Win(int starsCollected) {
    if (LevelTipUI* tip = levelTipUI.get()) tip->Hide();
    if (WinScreenUI* win = winScreenUI.get()) win->Show(starsCollected);
    if (TopBarUI* bar = topBarUI.get()) bar->GoToWinScreen();
}

void GameplayUI::BackToLevelsSelection() {
    if (auto* screens = Singleton<ScreensController>::instance()) screens->GoToMainMenu();
}

void GameplayUI::Restart() {
    if (auto* gc = Singleton<GameController>::instance()) gc->Restart();
}

void GameplayUI::Next() {
    if (auto* gc = Singleton<GameController>::instance()) gc->NextLevel();
}

void GameplayUI::BackToLevelsSelectionButton() {
    if (auto* back = Singleton<Backbutton>::instance()) back->ExecuteBackButton();
}

}  // namespace game
