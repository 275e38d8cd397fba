#pragma once
// The bar above every menu screen. In play it shows the level's three star icons, lit as stars are
// collected, and the restart button; outside play the player's total stars and the leaderboard
// button. The back button is always there.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "src/ui/abstract_screen.hpp"

namespace engine {
class GameObject;
}

namespace game {

class PlayerProgression;
class LevelDatabase;
class GameController;
class StarUI;
class StarsProgression;
class DebugScreenControllerUI;
class BalancingScreenUI;

class TopBarUI : public AbstractScreen {
public:
    void Init() override;
    void OnEnable() override;

    void GoToGameplay();
    void GoToLevelSelection();
    void GoToTapToStart();
    void GoToWinScreen();
    void RestartLevelGUI();

    // Buttons.
    void RestartLevelButton();
    void OpenPlayGames();
    void BackButton();
    void GoToDebugScreen();
    void OpenBalancingScreen();

    PlayerProgression* playerProgression = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<GameController> gameController;
    std::vector<engine::Ref<StarUI>> starsLevelUI;
    engine::Ref<StarsProgression> starsProgression;
    engine::Ref<engine::GameObject> starsLevelGroup;  // holds the level's star icons
    engine::Ref<engine::GameObject> btRestart;
    engine::Ref<engine::GameObject> btPlayGames;
    // Developer screens; set only in developer runs, whose bar has the buttons that open them.
    engine::Ref<DebugScreenControllerUI> debugScreenControllerUI;
    engine::Ref<BalancingScreenUI> debugBalancingScreenUI;

private:
    void OnStarCollected(int starsCollected);
    void TurnOffLevelStars();
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
    void ShowTotal();
};

}  // namespace game
