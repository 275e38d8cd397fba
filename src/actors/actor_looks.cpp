/*
 * Loads sprites by name, keeps one material per sprite name for each engine, and covers a
 * rectangle with stretched tiles.
 */
#include "src/actors/actor_looks.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game::actor_looks {

engine::Sprite LoadSprite(const std::string& name) {
    return engine::Sprite::TryLoad(name);
}

std::shared_ptr<engine::Material> SpriteMaterial(const std::string& name) {
    // A local type used as a tag, which sets this cache apart from other per-engine objects of the
    // same map type.
    struct Key;
    auto& cache = engine::PerEngine<std::map<std::string, std::shared_ptr<engine::Material>>, Key>();
    // operator[] inserts a null pointer for a new name, so null means the material has yet to be
    // made.
    auto& m = cache[name];
    if (!m) m = std::make_shared<engine::Material>(engine::Shader::Unlit, LoadSprite(name).texture());
    return m;
}

void AddTiledPicture(engine::GameObject& go, const std::string& sprite, Vector2 size, float tileAspect,
                     bool bothWays, int sortingOrder, bool withArt) {
    const engine::Sprite picture = withArt ? LoadSprite(sprite) : engine::Sprite{};
    // Horizontal tiles take the full height; square-ish tiles take the shorter side.
    const float tileHeight = bothWays ? std::min(size.x / tileAspect, size.y) : size.y;
    const float tileWidth = tileHeight * tileAspect;
    // The inner max prevents division by zero, the outer one guarantees a tile. Filling 5 by 2 in
    // one direction with aspect 1.2 gives tiles 2.4 wide; 5 / 2.4 rounds to 2 columns, each
    // stretched to 2.5.
    const int columns = std::max(1, static_cast<int>(std::lround(size.x / std::max(tileWidth, 1e-3f))));
    const int rows =
        bothWays ? std::max(1, static_cast<int>(std::lround(size.y / std::max(tileHeight, 1e-3f)))) : 1;
    const Vector2 cell{size.x / columns, size.y / rows};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            engine::GameObject* tile = go.scene().CreateGameObject("Tile", &go.transform());
            // The half step finds a cell's centre: two columns across a width of 5 sit at -1.25
            // and 1.25.
            tile->transform().localPosition = {-size.x / 2 + cell.x * (c + 0.5f),
                                               -size.y / 2 + cell.y * (r + 0.5f), 0};
            auto* sr = tile->AddComponent<engine::SpriteRenderer>();
            sr->sprite = picture;
            sr->size = cell;
            sr->sortingOrder = sortingOrder;
        }
    }
}

}  // namespace game::actor_looks
