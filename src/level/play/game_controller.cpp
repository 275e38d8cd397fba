/*
 * Moves play between levels and tells the rest of the game about it through events. A level
 * registers itself with LevelLoaded, and from then on the other methods work on that current
 * level. Restart and NextLevel pass through the advert gate to their Now counterparts, which swap
 * the scenes. The screens, the drawing controller and the advert service may each be absent, and
 * the step that needs them is then skipped.
 */
#include "src/level/play/game_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/services/ads_manager.hpp"

namespace game {

LevelController* GameController::CurrentLevel() {
    GameController* gc = Singleton<GameController>::instance();
    return gc ? gc->GetCurrentLevelController() : nullptr;
}

void GameController::InitGameplay() {
    gameObject().SetActive(true);
    if (auto* back = Implementer<IBackAction>::instance())
        back->AddAction([this] { BackToLevelsSelection(); });
    // Drawing starts switched off and with no touch held, so a press left over from the menu draws
    // nothing.
    if (Draw* draw = drawController.get()) {
        draw->drawEnabled = false;
        draw->touching = false;
        draw->Restart();
    }
}

void GameController::HideGameplay() {
    if (Draw* draw = drawController.get()) {
        draw->drawEnabled = false;
        draw->touching = false;
        draw->Restart();
    }
    // The level is unloaded before this object is deactivated, as the last step.
    if (LevelController* level = currentLevelController.get()) level->Unload();
    gameObject().SetActive(false);
}

void GameController::LevelLoaded(LevelController* levelController) {
    // Set before Init and the event, so code that they run already finds this level through
    // CurrentLevel. The argument must not be null.
    currentLevelController.Reset(levelController);
    levelController->Init(playerProgression, gameplayConfig);
    if (IGameplayScreen* ui = gameplayUI.get())
        ui->ShowLevelTip(levelController->levelData ? levelController->levelData->tip : std::string());
    OnLevelStarted().Raise();
}

void GameController::BackToLevelsSelection() {
    HideGameplay();
    if (IGameplayScreen* ui = gameplayUI.get()) ui->BackToLevelsSelection();
}

void GameController::Win() {
    // A level under test starts over at once: no win event is raised and the top bar is left as it
    // is.
    if (testingLevel) {
        Restart();
        return;
    }
    if (Draw* draw = drawController.get()) {
        draw->drawEnabled = false;
        draw->touching = false;
    }
    // Stops the player from using the bar between the win and the win screen, which ShowWinScreen
    // opens as a separate step.
    if (ITopBar* bar = topBarUI.get()) bar->SetInteractable(false);
    OnLevelWon().Raise();
}

void GameController::ShowWinScreen() {
    LevelController* level = currentLevelController.get();
    // The star count is read from the level itself, so with no level neither the screen nor the
    // event follows.
    if (!level) return;
    if (IGameplayScreen* ui = gameplayUI.get()) ui->Win(level->GetStarsCollectedOnPlay());
    OnLevelPassed().Raise();
}

void GameController::ThroughInterstitial(void (GameController::*step)()) {
    // The advert may finish long after this call. The reference lets the continuation notice that
    // the controller has gone, and then it does nothing.
    engine::Ref<GameController> self(this);
    auto continuation = [self, step] {
        if (GameController* gc = self.get()) (gc->*step)();
    };
    if (auto* ads = Singleton<AdsManager>::instance())
        ads->ShowInterstitial(continuation);
    else
        continuation();  // no advert service: as with adverts disabled
}

void GameController::Restart() {
    ThroughInterstitial(&GameController::RestartNow);
}
void GameController::NextLevel() {
    ThroughInterstitial(&GameController::NextLevelNow);
}

void GameController::RestartNow() {
    LevelController* level = currentLevelController.get();
    // Checked here rather than in Restart, since the level may have been left while the advert was
    // up.
    if (!level || !level->levelData) return;
    // The failed attempt stays on screen until the new one takes its place: no frame without a level.
    const int index = level->levelData->sceneIndex;
    // The same index twice replaces the scene with a fresh copy of itself.
    engine::SceneManager::SwapSceneAsync(index, index);
    // Win switches drawing off, so a restart has to switch it on again.
    if (Draw* draw = drawController.get()) draw->drawEnabled = true;
    OnLevelRestarted().Raise();
}

void GameController::NextLevelNow() {
    LevelController* level = currentLevelController.get();
    if (!level || !level->levelData || !levelDatabase) return;
    // After the last level the game ends on the end screen rather than starting over at level 1;
    // the level stays loaded behind it until the back action leaves gameplay.
    if (level->levelData->levelNumber >= levelDatabase->count()) {
        if (Draw* draw = drawController.get()) {
            draw->drawEnabled = false;
            draw->touching = false;
        }
        if (IGameplayScreen* ui = gameplayUI.get()) ui->ShowEndScreen();
        return;
    }
    PlayLevel(levelDatabase->GetNextLevel(*level->levelData));
}

// The level on screen stays until its successor takes its place: no frame without a level.
void GameController::PlayLevel(const LevelData& levelData) {
    // With no level to replace there is nothing to swap out, so the scene is simply loaded. In
    // both cases the event follows the request and does not wait for the new level, which reports
    // itself through LevelLoaded.
    if (LevelController* level = currentLevelController.get(); level && level->levelData)
        engine::SceneManager::SwapSceneAsync(level->levelData->sceneIndex, levelData.sceneIndex);
    else
        engine::SceneManager::LoadSceneAsync(levelData.sceneIndex);
    OnNextLevel().Raise();
}

}  // namespace game
