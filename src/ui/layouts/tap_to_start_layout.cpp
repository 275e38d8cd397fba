/*
 * Sets up the start screen: the logo, a button into the current level, a button to the level grid
 * and a quit dialog. The buttons only forward to TapToStartUI on the canvas root, and the dialog's
 * panel picture waits among the screen's on-demand pictures.
 */
#include "engine/core/application.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/message_dialog.hpp"
#include "src/ui/tap_to_start_ui.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

TapToStartUI* BuildTapToStartScreen(engine::Scene& scene, GameAssets& assets) {
    engine::GameObject* root = ui::CanvasRoot(scene, "TapToStartUI", ScreenOrder::SCREEN);
    auto* screen = root->AddComponent<TapToStartUI>();
    screen->graphicRayCaster.Reset(root->GetComponent<engine::GraphicRaycaster>());
    screen->playerProgression = &assets.playerProgression;

    // At the picture's own aspect, above the attract rails.
    ui::Picture(ui::Element(root, "Logo", ui::TOP, {0, -300}, {780, 484}), "ui_logo");
    ui::Button(root, "GoToCurrentLevel", "ui_button_play_heart", ui::BOTTOM, {0, 620}, {300, 300},
               [screen] { screen->GoToCurrentLevel(); });
    ui::Button(
        root, "GoToLevelSelection", "ui_button_wide", ui::BOTTOM, {0, 330}, {480, 168},
        [screen] { screen->GoToLevelSelection(); }, "Levels");
    // Last, so that it lies over the buttons.
    MessageDialog* quit = BuildMessageDialog(
        root, "QuitDialog", "Quit?", "Your progress is kept.",
        {{"QuitNo", "No", {}, true, true}, {"QuitYes", "Yes", [] { engine::Application::Quit(); }}},
        &screen->PicturesLater());
    // No has an empty action and only closes the dialog; Yes quits and leaves closes at false, so
    // it does not hide the dialog itself.
    screen->quitDialog.Reset(quit);
    return screen;
}

}  // namespace game
