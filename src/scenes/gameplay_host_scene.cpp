/*
 * Builds the scene that hosts gameplay: back button, analytics, data manager, drawing, the two HUD
 * parts and the game controller that ties them together. The controller comes last because it
 * needs references to the drawing and HUD components, and its object is then left inactive.
 * Without game assets the same objects are created, with their asset pointers at the defaults.
 */
#include "src/scenes/gameplay_host_scene.hpp"

#include "engine/core/scene.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/level/game_controller.hpp"
#include "src/progression/data_manager.hpp"
#include "src/scenes/game_assets.hpp"
#include "src/services/analytics_manager.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/gameplay_ui.hpp"

namespace game {

void BuildGameplayHostScene(engine::Scene& scene) {
    GameAssets* assets = GameAssets::Find();

    scene.CreateGameObject("Backbutton")->AddComponent<Backbutton>();

    auto* analytics = scene.CreateGameObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    auto* data = scene.CreateGameObject("DataManager")->AddComponent<DataManager>();
    if (assets) {
        analytics->playerConfig = &assets->playerConfigModule;
        data->playerConfigModule = &assets->playerConfigModule;
        // Only these two modules are handed over here; CreateGameServices also lists the ads
        // module and links a time manager.
        data->modules = {&assets->playerConfigModule, &assets->playerProgression};
    }

    Draw* draw = CreateDrawController(scene);
    auto* gameplayUI = scene.CreateGameObject("GameplayUI")->AddComponent<GameplayUI>();
    auto* topBar = scene.CreateGameObject("TopBarUI")->AddComponent<TopBarUI>();

    auto* gcObject = scene.CreateGameObject("GameController");
    auto* gc = gcObject->AddComponent<GameController>();
    if (assets) {
        // These point into the persistent assets, so progress made through this controller does
        // not vanish with the scene.
        gc->playerProgression = &assets->playerProgression;
        gc->gameplayConfig = &assets->gameplayConfig;
        gc->levelDatabase = assets->levelDatabase;
    }
    gc->drawController.Reset(draw);
    gc->gameplayUI.Reset(gameplayUI);
    gc->topBarUI.Reset(topBar);
    gcObject->SetActive(false);  // gameplay mode starts with InitGameplay
}

}  // namespace game
