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

class PaperPlaneThrower;

struct PaperPlaneThrowerSetup {
    Vector3 position;
    float rotation = 0;     // planes fly along the thrower's right axis
    bool mirrored = false;  // throws to the left
    float waitTime = 2;
    float timeToThrow = 1;
    float planeSpeed = 3;
    float heartForce = 30;
    bool startWithAction = false;
    Vector2 horizontalLimits{-6, 6};  // world x range the planes live in
    Vector2 verticalLimits{-10, 10};
    int pool = 3;
    bool withArt = true;
};

PaperPlaneThrowerSetup ReadPaperPlaneThrower(const engine::JsonField& f);
// Started at once (its Init is called here).
PaperPlaneThrower* CreatePaperPlaneThrower(engine::Scene& scene, const PaperPlaneThrowerSetup& setup);

}  // namespace game
