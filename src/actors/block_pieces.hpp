#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
//
// Static geometry: "Death" hazards (spikes), "Obstacle" blocks and round bumpers. Boxes also make
// no-draw zones, heart-breaker areas and building volumes.
#include <string>

#include "src/common/geometry.hpp"

namespace engine {
class GameObject;
class JsonField;
class Scene;
}  // namespace engine

namespace game {

struct BoxSetup {
    Vector3 center;
    Vector3 size{1, 1, 0};
    float rotation = 0;
    std::string look;  // sprite name; empty for the kind's default
    bool withArt = true;
};

struct CircleSetup {
    Vector3 center;
    float radius = 0.5f;
    std::string look;
    bool withArt = true;
};

BoxSetup ReadBox(const engine::JsonField& f);
CircleSetup ReadCircle(const engine::JsonField& f);

engine::GameObject* CreateHazard(engine::Scene& scene, const BoxSetup& setup);
engine::GameObject* CreateObstacle(engine::Scene& scene, const BoxSetup& setup);
engine::GameObject* CreateRoundObstacle(engine::Scene& scene, const CircleSetup& setup);

}  // namespace game
