#include "src/ui/screens_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/services/scene_flow.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/top_bar_ui.hpp"

namespace game {

void ScreensController::Start() {
    InitScreens();
    GoToTapToStart();
    if (auto* loading = Implementer<ILoadingScreen>::instance()) loading->HideLoadingScreen(nullptr);
}

void ScreensController::InitScreens() {
    if (auto* s = levelsSelectionScreen.get()) s->Init();
    if (auto* s = gameplayScreen.get()) s->Init();
    if (auto* s = tapToStartScreen.get()) s->Init();
    if (auto* s = topBarScreen.get()) s->Init();
}

void ScreensController::HideAll() {
    if (auto* s = levelsSelectionScreen.get()) s->Hide();
    if (auto* s = gameplayScreen.get()) s->Hide();
    if (auto* s = tapToStartScreen.get()) s->Hide();
}

void ScreensController::SetMenuCamera(bool on) {
    if (engine::Camera* cam = uiCamera.get()) cam->gameObject().SetActive(on);
}

void ScreensController::GoToTapToStart() {
    HideAll();
    SetMenuCamera(false);
    if (auto* bar = topBarScreen.get()) bar->Hide();
    if (auto* s = tapToStartScreen.get()) s->Show();
}

void ScreensController::GoToMainMenu() {
    HideAll();
    SetMenuCamera(true);
    if (auto* s = levelsSelectionScreen.get()) s->Show();
    if (auto* bar = topBarScreen.get()) {
        bar->Show();
        bar->GoToLevelSelection();
    }
    if (auto* s = gameplayScreen.get()) s->DisableAll();
    engine::Ref<ScreensController> self(this);
    if (auto* back = Singleton<Backbutton>::instance())
        back->AddAction([self] {
            if (ScreensController* c = self.get()) c->GoToTapToStart();
        });
}

void ScreensController::GoToGameplay() {
    HideAll();
    SetMenuCamera(false);
    if (auto* s = gameplayScreen.get()) s->Show();
    if (auto* bar = topBarScreen.get()) bar->GoToGameplay();
}

void ScreensController::GoToGameplay(const LevelData& levelData) {
    if (auto* s = levelsSelectionScreen.get()) s->GoToLevel(levelData);
    if (auto* bar = topBarScreen.get()) bar->Show();
    GoToGameplay();
}

void ScreensController::ShowMiniLoading() {
    SetAllScreensNonInteractables();
    if (auto* m = miniLoading.get()) m->Show();
}

void ScreensController::HideMiniLoading() {
    if (auto* m = miniLoading.get()) m->Hide();
    SetAllInteractableBack();
}

void ScreensController::SetAllScreensNonInteractables() {
    if (auto* s = levelsSelectionScreen.get()) s->SetInteractable(false);
    if (auto* s = gameplayScreen.get()) s->SetInteractable(false);
    if (auto* s = tapToStartScreen.get()) s->SetInteractable(false);
}

void ScreensController::SetAllInteractableBack() {
    if (auto* s = levelsSelectionScreen.get()) s->BackToLastInteractable();
    if (auto* s = gameplayScreen.get()) s->BackToLastInteractable();
    if (auto* s = tapToStartScreen.get()) s->BackToLastInteractable();
}

}  // namespace game
