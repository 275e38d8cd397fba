#pragma once
// Which full-screen screens of the main menu are visible and take touches: tap-to-start, level
// selection, gameplay (HUD and win screen), the top bar above them and the mini-loading overlay.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/services/scene_flow.hpp"

namespace engine {
class Camera;
}

namespace game {

class AbstractScreen;
class LevelsSelectionScreen;
class GameplayUI;
class TopBarUI;
class MiniLoadingUI;
struct LevelData;

class ScreensController : public engine::Component, public IMiniLoading {
public:
    void Start() override;

    void InitScreens();
    void HideAll();
    void GoToTapToStart();
    void GoToMainMenu();
    void GoToGameplay();
    void GoToGameplay(const LevelData& levelData);
    void ShowMiniLoading() override;
    void HideMiniLoading() override;
    void SetAllScreensNonInteractables();
    void SetAllInteractableBack();

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<LevelsSelectionScreen> levelsSelectionScreen;
    engine::Ref<GameplayUI> gameplayScreen;
    engine::Ref<AbstractScreen> tapToStartScreen;
    engine::Ref<TopBarUI> topBarScreen;
    engine::Ref<MiniLoadingUI> miniLoading;

private:
    void SetMenuCamera(bool on);
};

}  // namespace game
