#pragma once
// Runs gameplay: enters and leaves it, registers each freshly loaded level, turns a win into the
// win screen, and restarts or advances levels through the interstitial gate.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"

namespace game {

class LevelController;
class PlayerProgression;
struct GameplayConfig;
class LevelDatabase;
struct LevelData;
class Draw;
class GameplayUI;
class TopBarUI;

class GameController : public engine::Component {
public:
    static engine::Event<>& OnLevelRestarted();
    static engine::Event<>& OnNextLevel();
    static engine::Event<>& OnLevelPassed();
    // A level registered and is now the one on screen.
    static engine::Event<>& OnLevelStarted();
    // A win was recorded (before its delay and the win screen).
    static engine::Event<>& OnLevelWon();

    void InitGameplay();
    void HideGameplay();
    void LevelLoaded(LevelController* levelController);
    LevelController* GetCurrentLevelController() const { return currentLevelController.get(); }
    // The level being played in the running engine, or null (no game controller, or no level yet).
    static LevelController* CurrentLevel();
    void Win();
    void ShowWinScreen();
    void Restart();
    void _Restart();
    void NextLevel();
    void _NextLevel();
    // Leaves the level on screen for another, as the next level follows a win.
    void PlayLevel(const LevelData& levelData);
    void BackToLevelsSelection();

    engine::Ref<LevelController> currentLevelController;
    PlayerProgression* playerProgression = nullptr;  // outlives every level
    GameplayConfig* gameplayConfig = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<Draw> drawController;
    engine::Ref<GameplayUI> gameplayUI;
    engine::Ref<TopBarUI> topBarUI;
    bool testingLevel = false;  // developer switch: a win restarts the level at once
    bool testingLines = false;  // developer switch: rails never fade and survive restarts
    bool notRestart = false;    // developer switch: a failed level stays failed

private:
    void ThroughInterstitial(void (GameController::*step)());
};

}  // namespace game
