#include "src/ui/screens_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/services/scene_flow.hpp"
#include "src/ui/abstract_screen.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/top_bar_ui.hpp"

namespace game {

namespace {
bool EveryPictureAskedForIsReady() {
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    engine::Sprite::LoadedSince(0, pictures);
    for (const auto& t : pictures)
        if (!t->ready()) return false;
    return true;
}
}  // namespace

void ScreensController::Start() {
    InitScreens();
    GoToTapToStart();
    if (auto* loading = Implementer<ILoadingScreen>::instance()) loading->HideLoadingScreen(nullptr);
}

// Tap-to-start's own hidden pictures (the quit dialog's panel) load once the menu's pictures are
// in, not with them; the grid waits for its backdrop before it shows.
void ScreensController::Update() {
    AbstractScreen* tapToStart = tapToStartScreen.get();
    if (tapToStart && tapToStart->gameObject().activeInHierarchy() && !tapToStart->PicturesReady() &&
        (++tapToStartFrames_ >= MAX_TAP_TO_START_WAIT_FRAMES || EveryPictureAskedForIsReady()))
        tapToStart->RequestPictures();
    // The frame whose update finds the grid's pictures rasterised uploads them before it draws;
    // the grid shows from the next one, so that its first frame does neither.
    if (const LevelsSelectionScreen* grid = levelsSelectionScreen.get(); grid && !gridPicturesUploaded_) {
        gridPicturesUploaded_ = gridPicturesRasterised_;
        gridPicturesRasterised_ = grid->PicturesReady();
    }
    if (mainMenuPending_ && !gridPicturesUploaded_ &&
        (mainMenuPendingSeconds_ += engine::Time::unscaledDeltaTime()) >= MAX_GRID_WAIT_SECONDS) {
        if (LevelsSelectionScreen* grid = levelsSelectionScreen.get()) grid->WaitForPictures();
        gridPicturesUploaded_ = true;  // uploaded by the frame that shows it, which is the rare case
    }
    if (mainMenuPending_ && gridPicturesUploaded_) GoToMainMenu();
}

std::vector<ScreensController::Registered> ScreensController::Screens() const {
    std::vector<Registered> screens;
    Register(screens, levelsSelectionScreen.get(), INIT | HIDE | INPUT);
    Register(screens, gameplayScreen.get(), INIT | HIDE | INPUT);
    Register(screens, tapToStartScreen.get(), INIT | HIDE | INPUT);
    Register(screens, topBarScreen.get(), INIT);  // shown and hidden by each transition itself
    return screens;
}

void ScreensController::Register(std::vector<Registered>& screens, AbstractScreen* screen, unsigned lists) {
    if (screen) screens.push_back({screen, lists});
}

void ScreensController::InitScreens() {
    ForEachIn(INIT, [](AbstractScreen& s) { s.Init(); });
}

void ScreensController::HideAll() {
    ForEachIn(HIDE, [](AbstractScreen& s) { s.Hide(); });
}

void ScreensController::SetMenuCamera(bool on) {
    if (engine::Camera* cam = uiCamera.get()) cam->gameObject().SetActive(on);
}

void ScreensController::GoToTapToStart() {
    mainMenuPending_ = false;
    HideAll();
    SetMenuCamera(false);
    if (auto* bar = topBarScreen.get()) bar->Hide();
    if (auto* s = tapToStartScreen.get()) s->Show();
}

void ScreensController::GoToMainMenu() {
    if (LevelsSelectionScreen* grid = levelsSelectionScreen.get()) {
        if (!gridPicturesUploaded_) {
            grid->RequestPictures();
            if (!mainMenuPending_) mainMenuPendingSeconds_ = 0;
            mainMenuPending_ = true;
            return;
        }
    }
    mainMenuPending_ = false;
    HideAll();
    SetMenuCamera(true);
    if (auto* s = levelsSelectionScreen.get()) s->Show();
    if (auto* bar = topBarScreen.get()) {
        bar->Show();
        bar->GoToLevelSelection();
    }
    if (auto* s = gameplayScreen.get()) {
        s->DisableAll();
        s->RequestPictures();  // the win panel, while a level is chosen
    }
    engine::Ref<ScreensController> self(this);
    if (auto* back = Singleton<Backbutton>::instance())
        back->AddAction([self] {
            if (ScreensController* c = self.get()) c->GoToTapToStart();
        });
}

// A level waits for every picture asked for when it starts: the win panel, and the grid's backdrop
// for the way back, load behind the level's own loading.
void ScreensController::GoToGameplay() {
    mainMenuPending_ = false;
    if (auto* s = gameplayScreen.get()) s->RequestPictures();
    if (auto* s = levelsSelectionScreen.get()) s->RequestPictures();
    HideAll();
    SetMenuCamera(false);
    if (auto* s = gameplayScreen.get()) s->Show();
    if (auto* bar = topBarScreen.get()) bar->GoToGameplay();
}

// GoToLevel only starts the scene load, and the gameplay look is set at once without waiting for
// it. LevelLoaded calls the other overload again when the load completes, so that one must bear
// being run twice for one level. The bar is shown here because GoToTapToStart hides it and the
// other overload does not bring it back.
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
    ForEachIn(INPUT, [](AbstractScreen& s) { s.SetInteractable(false); });
}

void ScreensController::SetAllInteractableBack() {
    ForEachIn(INPUT, [](AbstractScreen& s) { s.BackToLastInteractable(); });
}

}  // namespace game
