#pragma once
// Which full-screen screens of the main menu are visible and take touches: tap-to-start, level
// selection, gameplay (HUD and win screen), the top bar above them and the mini-loading overlay.
//
// - The main menu (`main_menu_scene.cpp`) stays loaded under every level: back button, drawing, the
//   game controller, the menu camera, the attract display, and the screens, each an overlay canvas
//   laid out by `src/ui/layouts/*.cpp` with the small builders of `ui_factory.hpp`:
//   `TapToStartUI`, `LevelsSelectionScreen` (grid of six `SquareLevelUI`, named "Level N" after the
//   level they show), `GameplayUI` (win screen), `TopBarUI` above them (sorting order 20) and
//   `MiniLoadingUI` above all. `ScreensController` shows and hides them; `AbstractScreen`'s
//   `SetInteractable` switches its canvas's raycaster and remembers the previous state, so the
//   mini-loading overlay restores each screen exactly. `Backbutton` keeps the stack of undo actions
//   (Escape and the top bar's back button pop it); on tap-to-start Escape quits the game whatever
//   the stack holds. `CustomButton` (the toolkit button with the click sound, audible even when
//   disabled), `CustomButtonAction` and `ClickableElementUI` are the touch controls.
//
// - Entering a level: the grid (or tap-to-start's play button) loads the level scene additively;
//   its completion callback shows the gameplay screen and calls `GameController.InitGameplay`
//   before the level's controllers start. The win screen's and the top bar's way back to the grid
//   is the back action, so the game controller unloads the level first. `--level N` (and the
//   replays) skip the splash: `BootLevel` builds the services into the persistent scene (wired
//   before they wake: there components wake as they are added) and the main menu, and
//   `LevelLauncher` enters the level through `ScreensController.GoToGameplay(level)`.
#include <vector>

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
    // The lists a screen joins: InitScreens, HideAll, and the overlay's input switch
    // (SetAllScreensNonInteractables and SetAllInteractableBack).
    enum ScreenList : unsigned { INIT = 1, HIDE = 2, INPUT = 4 };

    void Start() override;
    void Update() override;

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
    struct Registered {
        AbstractScreen* screen;
        unsigned lists;
    };
    // Every screen field once, with the lists it joins; each list runs in this order. A new screen
    // is a field and a line here.
    std::vector<Registered> Screens() const;
    static void Register(std::vector<Registered>& screens, AbstractScreen* screen, unsigned lists);
    template <class F>
    void ForEachIn(ScreenList list, F f) const {
        for (const Registered& r : Screens())
            if (r.lists & list) f(*r.screen);
    }

    void SetMenuCamera(bool on);

    // The grid was asked for while its pictures were still on the workers: tap-to-start stays
    // until they are ready, so that the grid's first frame neither waits nor lacks its backdrop.
    bool mainMenuPending_ = false;
    bool gridPicturesRasterised_ = false;
    bool gridPicturesUploaded_ = false;
    float mainMenuPendingSeconds_ = 0;
    int tapToStartFrames_ = 0;
    // The longest the grid waits before it waits for its pictures outright (a quick transition's
    // length), and the longest tap-to-start waits for the menu's pictures before it asks for its own.
    static constexpr float MAX_GRID_WAIT_SECONDS = 0.25f;
    static constexpr int MAX_TAP_TO_START_WAIT_FRAMES = 30;
};

}  // namespace game
