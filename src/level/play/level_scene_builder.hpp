#pragma once
// Turns a level file into the objects of a level scene: its camera and backdrop, then every piece
// kind's records, in the order of PieceKinds().
#include <string>

#include "src/common/geometry.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct LevelFile;
struct LevelData;

void BuildLevelScene(engine::Scene& scene, const LevelFile& file, const LevelData& data);

// Sorting orders of the level's backdrop layers; actors draw above them.
constexpr int LEVEL_ORDER_BACKGROUND = -100;
constexpr int LEVEL_ORDER_ZONES = -50;

// A flat picture on `go`, its texture repeated every `tile` units when given (else stretched).
void AddLevelSprite(engine::GameObject& go, const std::string& name, Vector3 size, Vector2 tile, int order);

}  // namespace game
