/*
 * Keeps one GameAssets component in the engine's persistent scene: Create makes and wires it once,
 * and Find looks it up by type on each call.
 */
#include "src/scenes/game_assets.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "src/level/level_database.hpp"

namespace game {

GameAssets& GameAssets::Create(const LevelDatabase& database) {
    // A repeated call returns the first object and ignores its database argument.
    if (GameAssets* existing = Find()) return *existing;
    auto* go = engine::Engine::Current().persistentScene().CreateGameObject("GameAssets");
    auto* assets = go->AddComponent<GameAssets>();
    // Only the address is stored, so the database must outlive the assets.
    assets->levelDatabase = &database;
    assets->playerProgression.levelDatabase = &database;
    return *assets;
}

GameAssets* GameAssets::Find() {
    return engine::Engine::Current().FindObjectOfType<GameAssets>();
}

}  // namespace game
