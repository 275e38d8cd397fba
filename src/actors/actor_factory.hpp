#pragma once
// Assembles the level actors in a scene with everything a player sees and the physics needs:
// sprites, animators, colliders on the game's layers, trails and particles. The level scene
// builder calls these; each returns the actor's main component. The set-up records are plain so a
// level file can fill them. Positions are world units in the plane z = 0, angles degrees.
//
// `withArt` false builds the same objects without reading sprites or animators (benchmarks and
// bare tests); the logic is identical.
#include <string>
#include <vector>

#include "src/common/geometry.hpp"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class BadCharacter;
class BadHeartController;
class BuildingsController;
class DstCharacter;
class GoodHeartController;
class HeartBreaker;
class HeartController;
class MovableObstacle;
class ObstacleBall;
class OutsideMarker;
class PaperPlaneThrower;
class Slime;
class SrcCharacter;
class Star;
class TapToStartHeart;
class WrongCharacter;

// Shared tuning of the hearts' bodies and pictures. Each body is the size of its heart as drawn
// (the mean of the opaque picture's half width and half height), so what touches is what shows.
struct HeartLooks {
    static constexpr float RADIUS = 0.257f;      // the good heart
    static constexpr float BAD_RADIUS = 0.278f;  // the bad heart, spikes included
    static constexpr float MASS = 0.2827f;       // kept from the first tuning: forces are sized for it
    static constexpr float PICTURE_SIZE = 0.67f;
    static constexpr float VERTICAL_SPEED_TO_CHANGE_SPRITE = 1.5f;  // units per second
};

struct PlayArea {
    float leftLimit = -3.5f, rightLimit = 3.5f, bottomLimit = -6, topLimit = 5;
};

struct HeartSetup {
    Vector3 position;
    Vector3 throwDirection{1, 1, 0};  // the heart's right axis points along it
    PlayArea limits;
    float verticalSpeedToChangeSprite = HeartLooks::VERTICAL_SPEED_TO_CHANGE_SPRITE;
    bool fixPosition = false;
    bool withArt = true;
};

struct CharacterSetup {
    Vector3 position;  // the character's centre; its feet are 0.57 units below
    bool facingRight = true;
    bool withArt = true;
};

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

struct BallSetup {
    Vector3 position;
    float radius = 0.3f;
    float bounceForce = 60;
    float maxVerticalSpeed = 6;
    bool withArt = true;
};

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

struct SlimeSetup {
    Vector3 position;
    Vector3 size{1.33f, 1.0f, 0};
    bool deadly = true;  // tagged "Death"; otherwise "Obstacle"
    bool withArt = true;
};

struct HeartBreakerSetup {
    BoxSetup area;
    float force = 40;
    bool mirrored = false;  // pushes right instead of left
};

struct BuildingsSetup {
    std::vector<BoxSetup> colliders;  // solid once switched on
    bool hasTrigger = false;          // the controller's own volume
    BoxSetup trigger;
    std::vector<BoxSetup> exitTriggers;
    bool collidersStartEnabled = false;
    bool withArt = true;
};

GoodHeartController* CreateGoodHeart(engine::Scene& scene, const HeartSetup& setup);
BadHeartController* CreateBadHeart(engine::Scene& scene, const HeartSetup& setup);
// A heart of the attract display: the good heart's body and looks, no heart controller (so no
// bounds, sounds or level), starting over once its local x passes `xLimit`. `limits` is unused.
TapToStartHeart* CreateTapToStartHeart(engine::Scene& scene, const HeartSetup& setup, float xLimit);
// Hidden until its heart flies above `topLimit` (the heart's top limit); rides just below it.
OutsideMarker* CreateOutsideMarker(engine::Scene& scene, float topLimit, bool forBadHeart,
                                   bool withArt = true);

SrcCharacter* CreateSrcCharacter(engine::Scene& scene, const CharacterSetup& setup);
BadCharacter* CreateBadCharacter(engine::Scene& scene, const CharacterSetup& setup);
DstCharacter* CreateDstCharacter(engine::Scene& scene, const CharacterSetup& setup);
WrongCharacter* CreateWrongCharacter(engine::Scene& scene, const CharacterSetup& setup);
Star* CreateStar(engine::Scene& scene, Vector3 position, bool withArt = true);

// Static geometry: "Death" hazards (spikes) and "Obstacle" blocks and bumpers.
engine::GameObject* CreateHazard(engine::Scene& scene, const BoxSetup& setup);
engine::GameObject* CreateObstacle(engine::Scene& scene, const BoxSetup& setup);
engine::GameObject* CreateRoundObstacle(engine::Scene& scene, const CircleSetup& setup);

// Started at once (its Init is called here).
MovableObstacle* CreateMovableObstacle(engine::Scene& scene, const MovableObstacleSetup& setup);
ObstacleBall* CreateObstacleBall(engine::Scene& scene, const BallSetup& setup);
PaperPlaneThrower* CreatePaperPlaneThrower(engine::Scene& scene, const PaperPlaneThrowerSetup& setup);
Slime* CreateSlime(engine::Scene& scene, const SlimeSetup& setup);
HeartBreaker* CreateHeartBreaker(engine::Scene& scene, const HeartBreakerSetup& setup,
                                 HeartController* heart);
// Every level has one, possibly with nothing in it.
BuildingsController* CreateBuildings(engine::Scene& scene, const BuildingsSetup& setup);

}  // namespace game
