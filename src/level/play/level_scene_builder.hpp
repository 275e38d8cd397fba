#pragma once
// Turns a level file into the objects of a level scene.
namespace engine {
class Scene;
}

namespace game {

struct LevelFile;
struct LevelData;

void BuildLevelScene(engine::Scene& scene, const LevelFile& file, const LevelData& data);

}  // namespace game
