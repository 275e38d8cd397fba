#pragma once
// Entry points the executable uses to set the game up in an engine.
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
