/*
 * Fills an engine's scene catalogue and chooses what it shows first. RegisterScenes comes before
 * either boot call, since BootLevel and BootGame load scenes by the indices it registers. BootGame
 * starts at the splash scene; BootLevel goes through the main menu scene and leaves a
 * LevelLauncher on the persistent scene, pointed at the wanted level.
 */
#include "src/app/boot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/physics_layers.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_scene_builder.hpp"
#include "src/scenes/fixed_scenes.hpp"
#include "src/scenes/game_services.hpp"
#include "src/scenes/level_launcher.hpp"
#include "src/scenes/main_menu_scene.hpp"
#include "src/scenes/scene_name.hpp"
#include "src/services/game_assets.hpp"

namespace game {

namespace {
constexpr int Index(SceneName s) {
    return static_cast<int>(s);
}
}  // namespace

// Content is read and checked now, so a malformed file stops the start rather than a game under
// way (the settings are otherwise first needed at the first win).
void RegisterScenes(engine::Engine& engine, BootOptions options) {
    const LevelCatalogue& levels = LevelCatalogue::Get();
    GameSettings::Get();
    ConfigurePhysicsLayers();
    // Asked on demand rather than stored, so the answer follows the current level; 0 stands for no
    // level, or one whose data is not set yet.
    GameAssets::Create(levels.database()).levelOnScreen = [] {
        const LevelController* level = GameController::CurrentLevel();
        return level && level->levelData ? level->levelData->levelNumber : 0;
    };
    engine::SceneCatalogue& catalogue = engine.catalogue();
    catalogue.Register(Index(SceneName::SPLASH), "Splash", BuildSplashScene);
    catalogue.Register(Index(SceneName::COPPA), "COPPA", BuildCoppaScene);
    catalogue.Register(Index(SceneName::ZERO_START), "ZeroStart", BuildZeroStartScene);
    catalogue.Register(Index(SceneName::BRIDGE_SCENE), "Bridge", BuildBridgeScene);
    catalogue.Register(Index(SceneName::LOADING), "Loading", BuildLoadingScene);
    catalogue.Register(Index(SceneName::MAIN_MENU), "MainMenu",
                       [options](engine::Scene& scene) { BuildMainMenuScene(scene, options.debug); });
    // The builders keep pointers to the catalogue's own entries, not copies, so the loop must go
    // by reference and the level list must not be rebuilt or reordered once scenes are registered.
    for (const LevelData& level : levels.database().levels) {
        const LevelFile* file = &levels.FileOf(level.levelNumber);
        const LevelData* data = &level;
        catalogue.Register(level.sceneIndex, level.id,
                           [file, data](engine::Scene& scene) { BuildLevelScene(scene, *file, *data); });
    }
}

bool BootLevel(engine::Engine& engine, int levelNumber) {
    const LevelDatabase& db = LevelCatalogue::Get().database();
    // Level numbers run from 1 to count(): with 20 levels, 0 and 21 are refused here, before any
    // object is created in the engine.
    if (levelNumber < 1 || levelNumber > db.count()) return false;
    CreateGameServices(engine.persistentScene(), {.outsideServices = false});
    // The menu scene is loaded only if absent, so an engine that already has it does not build it
    // twice.
    if (!engine.GetScene(Index(SceneName::MAIN_MENU)))
        engine.LoadSceneImmediately(Index(SceneName::MAIN_MENU));
    auto* launcher =
        engine.persistentScene().CreateGameObject("LevelLauncher")->AddComponent<LevelLauncher>();
    launcher->level = &db.GetLevelByNumber(levelNumber);
    return true;
}

void BootGame(engine::Engine& engine) {
    engine.LoadSceneImmediately(Index(SceneName::SPLASH));
}

}  // namespace game
