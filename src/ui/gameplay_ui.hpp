#pragma once
// The gameplay screen: the win screen over the level, and the buttons that leave it.
#include <string>

#include "engine/core/object.hpp"
#include "src/ui/abstract_screen.hpp"

namespace game {

class WinScreenUI;
class TopBarUI;
class LevelTipUI;

class GameplayUI : public AbstractScreen {
public:
    void OnEnable() override;

    void DisableAll();
    // The level's tip, when it has one (empty: none), as the level starts.
    void ShowLevelTip(const std::string& tip);
    virtual void Win(int starsCollected);
    // The screen stack's side of leaving a level (the game controller's back action calls it).
    virtual void BackToLevelsSelection();

    // Buttons.
    void Restart();
    void Next();
    // Leaves through the back action, so the game controller unloads the level first.
    void BackToLevelsSelectionButton();

    engine::Ref<WinScreenUI> winScreenUI;
    engine::Ref<TopBarUI> topBarUI;
    engine::Ref<LevelTipUI> levelTipUI;
};

}  // namespace game
