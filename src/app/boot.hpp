#pragma once
// Entry points the executable uses to set the game up in an engine.
//
// - `main.cpp` parses the command line, makes the engine with its systems, and calls
//   `RegisterScenes`, then `BootLevel(N)` or `BootGame`. `RegisterScenes` is the start-up of an
//   engine: it reads and checks the levels and `content/settings.json` (a malformed file stops the
//   start with file and field, rather than a game under way), applies the physics layer matrix
//   once (`ConfigurePhysicsLayers`, src/common/physics_layers.cpp; level builds leave it alone),
//   and registers the six fixed scenes (0 splash, 1 consent, 2 zero start, 3 bridge, 4 loading,
//   5 main menu; `SceneName`) and one scene per level file (from 6). `GameAssets`
//   (a persistent object) owns the configuration assets: the save-backed modules, the gameplay
//   tuning and the level database.
namespace engine {
class Engine;
}

namespace game {

struct BootOptions {
    bool debug = false;  // the developer screens and their top-bar entries
};

// Reads and checks the content (levels, settings; throws engine::ContentError naming the file and
// field), applies the physics layer matrix and registers every scene (fixed scenes and level
// scenes) in the engine's catalogue. `engine` must be the running engine.
void RegisterScenes(engine::Engine& engine, BootOptions options = {});
// Normal start: the splash scene.
void BootGame(engine::Engine& engine);
// Straight into level N (1-based), skipping the menus, with the outside services off (a developer
// entry point). Returns false if there is no such level.
bool BootLevel(engine::Engine& engine, int levelNumber);

}  // namespace game
