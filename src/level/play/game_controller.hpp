#pragma once
// Runs gameplay: enters and leaves it, registers each freshly loaded level, turns a win into the
// win screen, and restarts or advances levels through the interstitial gate.
//
// - `GameController` lives in the main-menu scene (build index 5); each level is its own
//   scene. A level scene's `LevelController` calls `GameController::LevelLoaded` from its `Start`,
//   which calls `LevelController::Init`. Outcomes (`Win`, `Death`, `LevelFailedWrongCharacter`,
//   `LevelFailedBadHeart`) each start a two-second `RealTimeTimer` advanced with scaled frame time;
//   its end shows the win screen or asks `GameController::Restart`, which goes through the
//   interstitial gate (`AdsManager::ShowInterstitial`, runs the continuation at once when there is
//   no advert service) and then unloads and reloads the level scene in one frame.
//
// - The controllers reach the outside services (adverts, leaderboard) through their facades in
//   `src/services` (a floor below) by `Singleton`, and the screens around play through the
//   interfaces of gameplay_screens.hpp; when a facade is absent (developer runs, tests) the step is
//   skipped or its continuation runs at once, as with the service switched off.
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
