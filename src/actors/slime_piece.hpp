#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include "src/common/geometry.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class Slime;

struct SlimeSetup {
    Vector3 position;
    Vector3 size{1.33f, 1.0f, 0};
    bool deadly = true;  // tagged "Death"; otherwise "Obstacle"
    bool withArt = true;
};

SlimeSetup ReadSlime(const engine::JsonField& f);
Slime* CreateSlime(engine::Scene& scene, const SlimeSetup& setup);

}  // namespace game
