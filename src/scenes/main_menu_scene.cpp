/*
 * Assembles the main menu scene and joins its parts by hand. The order follows the builders'
 * arguments: the game controller comes first, then the top bar that takes it, then the gameplay
 * screen that takes the top bar. References that point back are filled in afterwards, and
 * ScreensController collects the finished screens. Shared data comes from GameAssets, without
 * which the scene stays empty.
 */
#include "src/scenes/main_menu_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "src/actors/tap_to_start_controller.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/level/developer/balancing_screen_ui.hpp"
#include "src/level/developer/debug_screen_controller_ui.hpp"
#include "src/level/developer/developer_screens_layout.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/scenes/tap_to_start_attract_scene.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/advert_links.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/layouts/layouts.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/tap_to_start_ui.hpp"
#include "src/ui/top_bar_ui.hpp"

namespace game {

namespace {

// Far from every level, so neither camera ever sees the other's world.
constexpr engine::Vector3 MENU_CAMERA_POSITION{-1000, 0, -10};

engine::Camera* CreateMenuCamera(engine::Scene& scene) {
    auto* go = scene.CreateGameObject("MenuCamera");
    // The camera sits at z -10, in front of the menu's world around x -1000.
    go->transform().localPosition = MENU_CAMERA_POSITION;
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    return cam;
}

}  // namespace

void BuildMainMenuScene(engine::Scene& scene, bool developerScreens) {
    GameAssets* assets = GameAssets::Find();
    if (!assets) return;  // the catalogue always creates the assets first

    scene.CreateGameObject("Backbutton")->AddComponent<Backbutton>();
    Draw* draw = CreateDrawController(scene);

    auto* gcObject = scene.CreateGameObject("GameController");
    auto* gc = gcObject->AddComponent<GameController>();
    // Plain pointers into GameAssets, which lives in the persistent scene and so is not unloaded
    // with this one.
    gc->playerProgression = &assets->playerProgression;
    gc->gameplayConfig = &assets->gameplayConfig;
    gc->levelDatabase = assets->levelDatabase;
    gc->drawController.Reset(draw);
    gcObject->SetActive(false);  // gameplay mode starts with InitGameplay

    TopBarUI* topBar = BuildTopBar(scene, *assets, gc);
    GameplayUI* gameplay = BuildGameplayScreen(scene, topBar);
    // The controller and these two screens need each other; the controller existed first, so its
    // side of the link is closed here.
    gc->gameplayUI.Reset(gameplay);
    gc->topBarUI.Reset(topBar);

    auto* screens = scene.CreateGameObject("ScreensController")->AddComponent<ScreensController>();
    screens->uiCamera.Reset(CreateMenuCamera(scene));
    TapToStartUI* tapToStart = BuildTapToStartScreen(scene, *assets);
    // The attract display is a separate build, attached to the finished screen before the
    // controller receives it.
    tapToStart->attractDisplay.Reset(BuildTapToStartAttract(scene));
    screens->tapToStartScreen.Reset(tapToStart);
    screens->levelsSelectionScreen.Reset(BuildLevelsSelectionScreen(scene, *assets, gc));
    screens->gameplayScreen.Reset(gameplay);
    screens->topBarScreen.Reset(topBar);
    screens->miniLoading.Reset(BuildMiniLoading(scene));

    auto* links = scene.CreateGameObject("AdvertLinks")->AddComponent<AdvertLinks>();
    // The advert links get the same controller, screens and progression as the menu, so they act
    // on the same state as the level grid.
    links->gameController.Reset(gc);
    links->screens.Reset(screens);
    links->levelDatabase = assets->levelDatabase;
    links->playerProgression = &assets->playerProgression;

    if (developerScreens) {
        // The debug screen takes the level selection screen, so this block has to stay below the
        // line that builds it.
        topBar->debugScreenControllerUI.Reset(
            BuildDebugScreen(scene, *assets, screens->levelsSelectionScreen.get()));
        topBar->debugBalancingScreenUI.Reset(BuildBalancingScreen(scene, *assets));
        // Comes last, when the top bar already holds both developer screens.
        AddTopBarDeveloperEntries(topBar);
    }
}

}  // namespace game
