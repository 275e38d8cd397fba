#pragma once
// Runs gameplay: enters and leaves it, registers each freshly loaded level, turns a win into the
// win screen, and restarts or advances levels through the interstitial gate.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "src/common/interface_ref.hpp"
#include "src/level/data/gameplay_signals.hpp"
#include "src/level/play/gameplay_screens.hpp"

namespace game {

class LevelController;
class PlayerProgression;
struct GameplayConfig;
class LevelDatabase;
struct LevelData;
class Draw;

// Its three events (OnLevelRestarted, OnNextLevel, OnLevelPassed) and developer switches
// (testingLevel, testingLines, notRestart) come from the bases, where lower floors see them.
class GameController : public engine::Component, public GameplaySignals, public GameplaySwitches {
public:
    void InitGameplay();
    void HideGameplay();
    void LevelLoaded(LevelController* levelController);
    LevelController* GetCurrentLevelController() const { return currentLevelController.get(); }
    // The level being played in the running engine, or null (no game controller, or no level yet).
    static LevelController* CurrentLevel();
    void Win();
    void ShowWinScreen();
    void Restart();
    void RestartNow();
    void NextLevel();
    void NextLevelNow();
    // Leaves the level on screen for another, as the next level follows a win.
    void PlayLevel(const LevelData& levelData);
    void BackToLevelsSelection();

    engine::Ref<LevelController> currentLevelController;
    PlayerProgression* playerProgression = nullptr;  // outlives every level
    GameplayConfig* gameplayConfig = nullptr;
    const LevelDatabase* levelDatabase = nullptr;
    engine::Ref<Draw> drawController;
    InterfaceRef<IGameplayScreen> gameplayUI;
    InterfaceRef<ITopBar> topBarUI;

private:
    void ThroughInterstitial(void (GameController::*step)());
};

}  // namespace game
