#pragma once
// The gameplay screen: the win screen over the level, the end screen after the last level, and
// the buttons that leave them.
#include <string>

#include "engine/core/object.hpp"
#include "src/level/play/gameplay_screens.hpp"
#include "src/ui/abstract_screen.hpp"

namespace engine {
class GameObject;
}

namespace game {

class WinScreenUI;
class EndScreenUI;
class TopBarUI;
class PlayerProgression;
class LevelDatabase;
class LevelTipUI;

class GameplayUI : public AbstractScreen, public IGameplayScreen {
public:
    void OnEnable() override;
    // The play HUD (its own canvas, over the top bar) comes and goes with this screen.
    void Show() override;
    void Hide() override;

    void DisableAll();
    // The level's tip, when it has one (empty: none), as the level starts.
    void ShowLevelTip(const std::string& tip) override;
    // Also gives the win screen the stars this play added to the player's total.
    void Win(int starsCollected) override;
    // After the last level: the end screen in place of the win screen.
    void ShowEndScreen() override;
    // The screen stack's side of leaving a level (the game controller's back action calls it).
    void BackToLevelsSelection() override;

    // Buttons.
    void Restart();
    void Next();
    // Leaves through the back action, so the game controller unloads the level first.
    void BackToLevelsSelectionButton();

    engine::Ref<WinScreenUI> winScreenUI;
    engine::Ref<EndScreenUI> endScreenUI;
    engine::Ref<TopBarUI> topBarUI;
    PlayerProgression* playerProgression = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<LevelTipUI> levelTipUI;
    engine::Ref<engine::GameObject> playHud;
};

}  // namespace game
