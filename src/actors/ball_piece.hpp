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

class ObstacleBall;

struct BallSetup {
    Vector3 position;
    float radius = 0.3f;
    float bounceForce = 60;
    float maxVerticalSpeed = 6;
    bool withArt = true;
};

BallSetup ReadBall(const engine::JsonField& f);
ObstacleBall* CreateObstacleBall(engine::Scene& scene, const BallSetup& setup);

}  // namespace game
