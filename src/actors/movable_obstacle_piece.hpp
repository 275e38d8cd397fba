#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include <vector>

#include "src/common/geometry.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class MovableObstacle;

struct MovableObstacleSetup {
    Vector3 position;
    float rotation = 0;              // fragments fall along the obstacle's down axis
    std::vector<Vector3> fragments;  // positions relative to `position`
    Vector3 fragmentSize{1, 0.42f, 0};
    float speed = 1;
    float limitY = -5;  // relative height below which a fragment respawns
    Vector3 respawn;    // relative respawn position
    bool withArt = true;
};

MovableObstacleSetup ReadMovableObstacle(const engine::JsonField& f);
// Started at once (its Init is called here).
MovableObstacle* CreateMovableObstacle(engine::Scene& scene, const MovableObstacleSetup& setup);

}  // namespace game
