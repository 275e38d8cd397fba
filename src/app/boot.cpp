#include "src/app/boot.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/physics_layers.hpp"
#include "src/level/game_controller.hpp"
#include "src/level/level_catalogue.hpp"
#include "src/level/level_scene_builder.hpp"
#include "src/scenes/game_assets.hpp"
#include "src/scenes/gameplay_host_scene.hpp"
#include "src/scenes/level_launcher.hpp"
#include "src/scenes/scene_name.hpp"

namespace game {

namespace {
constexpr int MAIN_MENU = static_cast<int>(SceneName::MAIN_MENU);

GameController* FindGameController(engine::Engine& engine) {
    engine::Scene* host = engine.GetScene(MAIN_MENU);
    engine::GameObject* go = host ? host->Find("GameController") : nullptr;
    return go ? go->GetComponent<GameController>() : nullptr;
}
}  // namespace

void RegisterScenes(engine::Engine& engine) {
    // Content is read and checked now, so a malformed file stops the start rather than a game
    // under way (the settings are otherwise first needed at the first win).
    const LevelCatalogue& levels = LevelCatalogue::Get();
    GameSettings::Get();
    ConfigurePhysicsLayers();
    GameAssets::Create(levels.database());
    engine.catalogue().Register(MAIN_MENU, "MainMenu", BuildGameplayHostScene);
    for (const LevelData& level : levels.database().levels) {
        const LevelFile* file = &levels.FileOf(level.levelNumber);
        const LevelData* data = &level;
        engine.catalogue().Register(level.sceneIndex, level.id, [file, data](engine::Scene& scene) {
            BuildLevelScene(scene, *file, *data);
        });
    }
}

bool BootLevel(engine::Engine& engine, int levelNumber) {
    const LevelDatabase& db = LevelCatalogue::Get().database();
    if (levelNumber < 1 || levelNumber > db.count()) return false;
    if (!engine.GetScene(MAIN_MENU)) engine.LoadSceneImmediately(MAIN_MENU);
    auto* launcher =
        engine.GetScene(MAIN_MENU)->CreateGameObject("LevelLauncher")->AddComponent<LevelLauncher>();
    launcher->sceneIndex = db.GetLevelByNumber(levelNumber).sceneIndex;
    launcher->gameController.Reset(FindGameController(engine));
    return true;
}

void BootGame(engine::Engine& engine) {
    // The menus are not in yet: the game opens on the last level the player unlocked.
    GameAssets* assets = GameAssets::Find();
    engine.LoadSceneImmediately(MAIN_MENU);
    const LevelData* last = assets ? assets->playerProgression.GetLastUnlockedLevel() : nullptr;
    BootLevel(engine, last ? last->levelNumber : 1);
}

}  // namespace game
