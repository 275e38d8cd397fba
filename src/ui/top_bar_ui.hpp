#pragma once
// The bar above every menu screen. In play it shows the level's three star icons, lit as stars are
// collected, and the restart button; outside play the player's total stars and the leaderboard
// button, and in the menus the music and effects switches. The back button is always there. On the
// win screen it shows the total counter, from which a reward burst counts up.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "src/level/play/gameplay_screens.hpp"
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

class TopBarUI : public AbstractScreen, public ITopBar {
public:
    void SetInteractable(bool interactable) override { AbstractScreen::SetInteractable(interactable); }
    bool IsInteractable() const override { return AbstractScreen::IsInteractable(); }
    void Init() override;
    void OnEnable() override;

    void GoToGameplay();
    void GoToLevelSelection();
    void GoToTapToStart();
    void GoToWinScreen();
    void RestartLevelGUI();
    // Over the end screen: the player's whole total, whatever a reward burst had counted so far.
    void GoToEndScreen();
    // The player's total when the level now played started (taken by GoToGameplay and
    // RestartLevelGUI; -1 before any): the win look shows it, and the win screen's reward counts
    // up from it.
    int starsOnLevelStart() const { return starsOnLevelStart_; }

    // Buttons.
    void RestartLevelButton();
    void OpenPlayGames();
    void BackButton();
    void GoToDebugScreen();
    void OpenBalancingScreen();
    void ToggleMusic();
    void ToggleEffects();

    PlayerProgression* playerProgression = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<GameController> gameController;
    std::vector<engine::Ref<StarUI>> starsLevelUI;
    engine::Ref<StarsProgression> starsProgression;
    engine::Ref<engine::GameObject> starsLevelGroup;  // holds the level's star icons
    engine::Ref<engine::GameObject> btRestart;
    engine::Ref<engine::GameObject> btPlayGames;
    engine::Ref<engine::GameObject> btToggleMusic;
    engine::Ref<engine::GameObject> btToggleEffects;
    engine::Sprite spriteSoundOn;  // the effects switch
    engine::Sprite spriteSoundOff;
    engine::Sprite spriteMusicOn;  // the music switch: a note, so the two read apart
    engine::Sprite spriteMusicOff;
    // Developer screens; set only in developer runs, whose bar has the buttons that open them.
    // The developer screens (a floor above), shown by the two buttons; unset in a player build.
    engine::Ref<engine::Component> debugScreenControllerUI;
    engine::Ref<engine::Component> debugBalancingScreenUI;

private:
    void OnStarCollected(int starsCollected);
    void TurnOffLevelStars();
    static void SetShown(const engine::Ref<engine::GameObject>& go, bool shown);
    void ShowTotal();
    void TakeStarsOnLevelStart();
    void ShowSwitches(bool shown);
    void UpdateSwitches();

    int starsOnLevelStart_ = -1;
};

}  // namespace game
