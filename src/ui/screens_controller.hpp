#pragma once
// Which full-screen screens of the main menu are visible and take touches: tap-to-start, level
// selection, gameplay (HUD and win screen), the top bar above them and the mini-loading overlay.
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
};

}  // namespace game
