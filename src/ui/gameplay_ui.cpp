/*
 * Switches between the views of a level in play (HUD, tip, win screen, end screen) and passes
 * button presses on. Restart and Next just ask GameController; the views are cleared when its
 * events reach the handlers set in OnEnable. Leaving takes two steps as well: the button runs the
 * Backbutton action, while BackToLevelsSelection makes the move to the main menu. A linked view
 * that is absent is skipped.
 */
#include "src/ui/gameplay_ui.hpp"

#include "engine/core/game_object.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/progression/player_progression.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/end_screen_ui.hpp"
#include "src/ui/level_tip_ui.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/top_bar_ui.hpp"
#include "src/ui/win_screen_ui.hpp"

namespace game {

void GameplayUI::OnEnable() {
    // A restart stays on this screen and only resets the bar, while the next level goes through
    // ScreensController again.
    KeepWhileActive(GameController::OnLevelRestarted().Add([this] {
        DisableAll();
        if (TopBarUI* bar = topBarUI.get()) bar->RestartLevelGUI();
    }));
    KeepWhileActive(GameController::OnNextLevel().Add([this] {
        DisableAll();
        if (auto* screens = Singleton<ScreensController>::instance()) screens->GoToGameplay();
    }));
}

void GameplayUI::Show() {
    AbstractScreen::Show();
    if (engine::GameObject* hud = playHud.get()) hud->SetActive(true);
}

void GameplayUI::Hide() {
    AbstractScreen::Hide();
    if (engine::GameObject* hud = playHud.get()) hud->SetActive(false);
}

void GameplayUI::DisableAll() {
    if (WinScreenUI* win = winScreenUI.get()) win->Hide();
    if (EndScreenUI* end = endScreenUI.get()) end->Hide();
    if (LevelTipUI* tip = levelTipUI.get()) tip->Hide();
}

void GameplayUI::ShowLevelTip(const std::string& tip) {
    if (LevelTipUI* t = levelTipUI.get()) t->Show(tip);
}

void GameplayUI::Win(int starsCollected) {
    if (LevelTipUI* tip = levelTipUI.get()) tip->Hide();
    TopBarUI* bar = topBarUI.get();
    if (WinScreenUI* win = winScreenUI.get()) {
        // The pass is recorded before the win screen shows, so the total already includes it.
        const int after = playerProgression ? playerProgression->GetNumStarsColllected() : 0;
        // With no bar, or a negative starting total, before equals after and no gain is reported.
        // A start of 12 stars and a total of 14 now pass on 12 and 14, a gain of 2.
        const int before = bar && bar->starsOnLevelStart() >= 0 ? bar->starsOnLevelStart() : after;
        win->SetStarsReward(before, after);
        win->Show(starsCollected);
    }
    if (bar) bar->GoToWinScreen();
}

void GameplayUI::ShowEndScreen() {
    if (WinScreenUI* win = winScreenUI.get()) win->Hide();
    if (TopBarUI* bar = topBarUI.get()) bar->GoToEndScreen();
    // Without progression or database the figures fall back to 0, so the end screen still opens.
    if (EndScreenUI* end = endScreenUI.get())
        end->Show(playerProgression ? playerProgression->GetNumStarsColllected() : 0,
                  levelDatabase ? levelDatabase->count() : 0);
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
