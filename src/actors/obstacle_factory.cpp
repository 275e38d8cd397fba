// The level pieces that stand in the hearts' way: static geometry, moving and bouncing obstacles, paper
// planes, slime, heart breakers and buildings.
#include <cmath>

#include "engine/animation/animator.hpp"
#include "engine/animation/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/actor_looks.hpp"
#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/building_exit_trigger.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/buildings_piece.hpp"
#include "src/actors/heart_breaker.hpp"
#include "src/actors/heart_breaker_piece.hpp"
#include "src/actors/heart_controller.hpp"
#include "src/actors/movable_obstacle.hpp"
#include "src/actors/movable_obstacle_piece.hpp"
#include "src/actors/obstacle_ball.hpp"
#include "src/actors/paper_plane.hpp"
#include "src/actors/paper_plane_thrower.hpp"
#include "src/actors/paper_plane_thrower_piece.hpp"
#include "src/actors/slime.hpp"
#include "src/actors/slime_piece.hpp"
#include "src/common/constants.hpp"
#include "src/common/json_fields.hpp"
#include "src/common/layers.hpp"

namespace game {

using engine::GameObject;
using engine::Scene;
using namespace actor_looks;

namespace {

constexpr Vector2 PLANE_SIZE{0.67f, 0.5f};
constexpr Vector3 THROWER_LAUNCH_POINT{0.52f, 0.12f, 0};  // the cup, world units from the centre

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

// Shared base of the hazards, obstacles, buildings and building exits: an object with a tag and a
// solid box collider. Callers that want a trigger or a collider that starts disabled change it
// afterwards.
GameObject* CreateBox(Scene& scene, const char* name, const BoxSetup& setup, const char* tag,
                      engine::Transform* parent) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->tag = tag;
    // Records hold world positions. Under a parent the world setters are needed, because the
    // Buildings object may itself be moved and turned; a root's local values are world values
    // already.
    if (parent) {
        go->transform().SetPosition(setup.center);
        go->transform().SetRotationZ(setup.rotation);
    } else {
        go->transform().localPosition = setup.center;
        go->transform().localEulerAngles.z = setup.rotation;
    }
    go->AddComponent<engine::BoxCollider>()->SetSize(Flat(setup.size));
    return go;
}

}  // namespace

GameObject* CreateHazard(Scene& scene, const BoxSetup& setup) {
    GameObject* go = CreateBox(scene, "Hazard", setup, Constants::DEATH_TAG, nullptr);
    const Vector2 size = Flat(setup.size);
    // A strip of spikes unless the box is about square.
    const bool strip = size.x >= size.y * 1.5f;
    // A look named in the record wins. Otherwise the proportions decide: a box 3 by 2 is still a
    // strip (3 >= 2 * 1.5), while 2.9 by 2, or any box taller than wide, gets the block picture.
    const std::string look = !setup.look.empty() ? setup.look : strip ? "spikes" : "spikes_block";
    // The tiling follows the picture's name and not the box's shape, so a square box that asks for
    // "spikes" is still tiled as a strip.
    if (look == "spikes")
        AddTiledPicture(*go, look, size, 2.0f, false, SortingOrder::HAZARD, setup.withArt);
    else
        AddTiledPicture(*go, look, size, 1.0f, true, SortingOrder::HAZARD, setup.withArt);
    return go;
}

GameObject* CreateObstacle(Scene& scene, const BoxSetup& setup) {
    GameObject* go = CreateBox(scene, "Obstacle", setup, Constants::OBSTACLE_TAG, nullptr);
    const Vector2 size = Flat(setup.size);
    // A plank is both thin and long: 1 by 0.5 passes, 0.9 by 0.5 is too short and 2 by 0.6 too
    // thick, so those two become blocks.
    const bool plank = size.y <= 0.5f && size.x >= size.y * 2;
    const std::string look = !setup.look.empty() ? setup.look
                             : plank             ? "obstacle_platform_tile"
                                                 : "obstacle_block";
    // The two stock pictures have fixed proportions. A picture named in the record is passed the
    // box's own width over height instead, so 3 by 1.5 gives 2. The floor of 0.001 keeps that
    // division finite for a box of no height, which a record built in code could hold although
    // ReadBox refuses it.
    if (look == "obstacle_platform_tile")
        AddTiledPicture(*go, look, size, 3.0f, false, SortingOrder::OBSTACLE, setup.withArt);
    else if (look == "obstacle_block")
        AddTiledPicture(*go, look, size, 1.0f, true, SortingOrder::OBSTACLE, setup.withArt);
    else
        AddTiledPicture(*go, look, size, size.x / std::max(size.y, 1e-3f), false, SortingOrder::OBSTACLE,
                        setup.withArt);
    return go;
}

GameObject* CreateRoundObstacle(Scene& scene, const CircleSetup& setup) {
    GameObject* go = scene.CreateGameObject("RoundObstacle");
    go->tag = Constants::OBSTACLE_TAG;
    go->transform().localPosition = setup.center;
    go->AddComponent<engine::CircleCollider>()->SetRadius(setup.radius);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    // The diameter is divided by the share of the sprite that the drawn circle fills, so that the
    // visible rim meets the collider. Were the share 0.8, a radius of 0.4 would need a sprite 1
    // unit wide.
    const float drawn = setup.radius * 2 / BUMPER_ART_FILL;
    sr->size = {drawn, drawn};
    sr->sortingOrder = SortingOrder::OBSTACLE;
    if (setup.withArt) sr->sprite = LoadSprite(setup.look.empty() ? "obstacle_round" : setup.look);
    return go;
}

MovableObstacle* CreateMovableObstacle(Scene& scene, const MovableObstacleSetup& setup) {
    // The fragments live in an unrotated frame at the obstacle's position; the obstacle itself
    // carries the rotation, so its down axis is the direction of fall in that frame.
    GameObject* frame = scene.CreateGameObject("MovableObstacle");
    frame->transform().localPosition = setup.position;
    GameObject* go = scene.CreateGameObject("Stream", &frame->transform());
    go->transform().localEulerAngles.z = setup.rotation;
    auto* obstacle = go->AddComponent<MovableObstacle>();
    obstacle->speed = setup.speed;
    obstacle->limits = {0, setup.limitY};
    // The respawn point and the fragments are children of the same unrotated frame, so their local
    // positions and limitY are all heights above the obstacle's position. With the obstacle at y =
    // 2 and limitY = -5, a fragment respawns once it drops below world y = -3.
    GameObject* respawn = scene.CreateGameObject("Respawn", &frame->transform());
    respawn->transform().localPosition = setup.respawn;
    obstacle->respawnPos = respawn;
    for (const Vector3& p : setup.fragments) {
        GameObject* fragment = scene.CreateGameObject("Fragment", &frame->transform());
        fragment->tag = Constants::OBSTACLE_TAG;
        fragment->transform().localPosition = p;
        // The frame does not turn, so each fragment takes the obstacle's rotation itself to lie
        // square to its path.
        fragment->transform().localEulerAngles.z = setup.rotation;
        fragment->AddComponent<engine::BoxCollider>()->SetSize(Flat(setup.fragmentSize));
        auto* sr = fragment->AddComponent<engine::SpriteRenderer>();
        sr->size = Flat(setup.fragmentSize);
        sr->sortingOrder = SortingOrder::OBSTACLE;
        if (setup.withArt) sr->sprite = LoadSprite("obstacle_fragment");
        obstacle->fragments.emplace_back(fragment);
    }
    // Comes last: Init gives the fragments their velocity along the down axis, so the speed and
    // the rotation have to be in place by now.
    obstacle->Init();
    return obstacle;
}

ObstacleBall* CreateObstacleBall(Scene& scene, const BallSetup& setup) {
    GameObject* go = scene.CreateGameObject("Ball");
    go->tag = Constants::OBSTACLE_TAG;  // hearts and other balls bounce off it
    go->layer = Layers::BALL;
    go->transform().localPosition = setup.position;
    auto* rb = go->AddComponent<engine::Rigidbody>();
    // Mass is the area of the disc, so it grows with the square of the radius: 0.5 gives about
    // 0.785, and a ball twice as wide weighs four times as much.
    rb->SetMass(engine::PI * setup.radius * setup.radius);
    go->AddComponent<engine::CircleCollider>()->SetRadius(setup.radius);
    auto* ball = go->AddComponent<ObstacleBall>();
    ball->rb = rb;
    ball->bounceForce = setup.bounceForce;
    ball->maxVerticalSpeed = setup.maxVerticalSpeed;
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    // Enlarged as for the round obstacle, but by the ball picture's own share.
    const float drawn = setup.radius * 2 / BALL_ART_FILL;
    sr->size = {drawn, drawn};
    sr->sortingOrder = SortingOrder::BALL;
    if (setup.withArt) sr->sprite = LoadSprite("ball");
    return ball;
}

PaperPlaneThrower* CreatePaperPlaneThrower(Scene& scene, const PaperPlaneThrowerSetup& setup) {
    GameObject* go = scene.CreateGameObject("PaperPlaneThrower");
    // Mirrored: turned half round (its right axis points back) and flipped upright again.
    const float rotation = setup.rotation + (setup.mirrored ? 180.0f : 0.0f);
    go->transform().localPosition = setup.position;
    go->transform().localEulerAngles.z = rotation;
    // A half turn flips both axes, and the negative y scale flips y back, so only left and right
    // end up swapped. A point at (0.52, 0.12) becomes (0.52, -0.12) by the scale and then (-0.52,
    // 0.12) by the turn.
    go->transform().localScale = {CHARACTER_SCALE, setup.mirrored ? -CHARACTER_SCALE : CHARACTER_SCALE, 1};
    GameObject* bodyGo = scene.CreateGameObject("Body", &go->transform());
    auto* body = bodyGo->AddComponent<engine::SpriteRenderer>();
    body->sortingOrder = SortingOrder::THROWER;
    if (setup.withArt) body->sprite = LoadSprite("plane_thrower_idle_01");
    auto* animator = go->AddComponent<engine::Animator>();
    if (setup.withArt) animator->SetController(engine::AnimatorController::Load("paper_plane_thrower"));

    auto* thrower = go->AddComponent<PaperPlaneThrower>();
    thrower->animatorController = animator;
    thrower->waitTime = setup.waitTime;
    thrower->timeToThrow = setup.timeToThrow;
    thrower->planeSpeed = setup.planeSpeed;
    thrower->heartForce = setup.heartForce;
    thrower->horizontalPlaneLimits = setup.horizontalLimits;
    thrower->verticalPlaneLimits = setup.verticalLimits;
    thrower->startWithAction = setup.startWithAction;

    // Planes and their launch point are scene roots: their local coordinates are world ones.
    GameObject* launch = scene.CreateGameObject("PlaneLaunchPoint");
    // TransformPoint applies the thrower's scale, so the offset is divided by it first and comes
    // out in world units. Without rotation the point lies (0.52, 0.12) from the centre, or (-0.52,
    // 0.12) when mirrored. It is worked out once: moving the thrower later would not carry the
    // launch point along.
    launch->transform().localPosition =
        go->transform().TransformPoint(THROWER_LAUNCH_POINT / CHARACTER_SCALE);
    thrower->srcPositionPlane = launch;
    // The planes are built once, up front, and the thrower holds references to all of them.
    for (int i = 0; i < setup.pool; ++i) {
        GameObject* planeGo = scene.CreateGameObject("PaperPlane");
        planeGo->layer = Layers::HEART_TRIGGER;
        // Planes share the thrower's full rotation, including the half turn of a mirrored one, so
        // their right axis points the way the thrower faces.
        planeGo->transform().localEulerAngles.z = rotation;
        auto* trigger = planeGo->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        // Smaller than the picture, at 0.603 by 0.3 units against 0.67 by 0.5, so a heart that
        // merely grazes the drawn edge is not hit.
        trigger->SetSize({PLANE_SIZE.x * 0.9f, PLANE_SIZE.y * 0.6f});
        auto* sr = planeGo->AddComponent<engine::SpriteRenderer>();
        sr->size = PLANE_SIZE;
        // The half turn would show a mirrored plane upside down. The thrower corrects that with a
        // negative scale; here the sprite is flipped and the plane's transform stays unscaled.
        sr->flipY = setup.mirrored;
        sr->sortingOrder = SortingOrder::PLANE;
        if (setup.withArt) sr->sprite = LoadSprite("paper_plane_01");
        thrower->paperPlanes.emplace_back(planeGo->AddComponent<PaperPlane>());
        planeGo->SetActive(false);  // in the pool
    }
    return thrower;
}

Slime* CreateSlime(Scene& scene, const SlimeSetup& setup) {
    GameObject* go = scene.CreateGameObject("Slime");
    // The collider is solid either way; the tag alone makes the slime a hazard or something to
    // bounce off.
    go->tag = setup.deadly ? Constants::DEATH_TAG : Constants::OBSTACLE_TAG;
    go->transform().localPosition = setup.position;
    const Vector2 size = Flat(setup.size);
    // The body is smaller than the picture: a slime drawn 2 by 1 collides as 1.7 by 0.7.
    go->AddComponent<engine::BoxCollider>()->SetSize({size.x * 0.85f, size.y * 0.7f});
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->size = size;
    sr->sortingOrder = SortingOrder::SLIME;
    if (setup.withArt) sr->sprite = LoadSprite("slime_01");
    // The glow is brightest at the slime's centre and fades towards its rim.
    auto material = std::make_shared<engine::Material>(engine::Shader::RadialTint);
    material->SetColor("_Tint", {1, 1, 1, 1});
    material->SetColor("_EdgeColor", {0.55f, 0.85f, 0.45f, 1});
    // Taken from the longer side and a little over half of it: a slime 2 by 1 gets 1.2, which
    // reaches past its ends at 1.
    material->SetFloat("_Radius", std::max(size.x, size.y) * 0.6f);
    // The renderer and the Slime component hold the same material, so what the component changes
    // shows in the picture. Each slime makes its own, which keeps such changes from spreading to
    // the others.
    sr->sharedMaterial = material;
    auto* slime = go->AddComponent<Slime>();
    slime->material = material;
    return slime;
}

HeartBreaker* CreateHeartBreaker(Scene& scene, const HeartBreakerSetup& setup, HeartController* heart) {
    GameObject* go = scene.CreateGameObject("HeartBreaker");
    go->layer = Layers::HEART_TRIGGER;
    go->transform().localPosition = setup.area.center;
    go->transform().localEulerAngles.z = setup.area.rotation;
    // The sign of the x scale is what tells the breaker which way to push. The gust below is a
    // child and is mirrored with it, so the picture and the force agree.
    go->transform().localScale = {setup.mirrored ? -1.0f : 1.0f, 1, 1};
    auto* trigger = go->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize(Flat(setup.area.size));
    auto* breaker = go->AddComponent<HeartBreaker>();
    breaker->heartController = heart;
    breaker->force = setup.force;

    // A gust streaming the way it pushes: towards the breaker's left (its right when mirrored).
    GameObject* gustGo = scene.CreateGameObject("Gust", &go->transform());
    // Starts near the side the push comes from: in an area 2 wide, 0.8 right of the centre, with
    // the edge at 1.
    gustGo->transform().localPosition = {setup.area.size.x * 0.4f, 0, 0};
    gustGo->transform().localEulerAngles.z = 90;  // up axis along the breaker's left
    auto* gust = gustGo->AddComponent<engine::ParticleSystem>();
    gust->loop = true;
    gust->playOnAwake = true;
    gust->burstCount = 0;
    gust->rateOverTime = 5;
    // Speed grows with the width so that a puff crosses most of the area in its lifetime. At width
    // 2 it moves 2.4 units per second for 0.7 s, about 1.7 units, from 0.8 to roughly -0.9, just
    // short of the far edge at -1. Areas narrower than 0.5 are treated as 0.5, so the gust still
    // visibly streams.
    gust->startSpeed = std::max(setup.area.size.x, 0.5f) * 1.2f;
    gust->startLifetime = 0.7f;
    gust->startSize = 0.35f;
    gust->endSizeFactor = 1.6f;
    gust->spreadAngle = 20;
    // Puffs start across about four fifths of the height; the floor keeps some spread in a very
    // flat area.
    gust->shapeRadius = std::max(setup.area.size.y * 0.4f, 0.05f);
    gust->startColor = {0.85f, 0.95f, 1, 0.6f};
    // The same colour with zero alpha, so a puff fades out without changing hue.
    gust->endColor = {0.85f, 0.95f, 1, 0};
    gust->sortingOrder = SortingOrder::HAZARD;
    if (setup.area.withArt) gust->sprite = LoadSprite("particle_puff");
    return breaker;
}

// Builds one controller object with the buildings and exits as its children. Without a trigger of
// its own the controller stays at the origin with no collider, and only an exit can switch the
// buildings on. With empty lists it is still created and returned.
BuildingsController* CreateBuildings(Scene& scene, const BuildingsSetup& setup) {
    GameObject* go = scene.CreateGameObject("Buildings");
    auto* controller = go->AddComponent<BuildingsController>();
    if (setup.hasTrigger) {
        go->layer = Layers::HEART_TRIGGER;
        // Placed before the children are made: they are set by world position, and moving the
        // parent afterwards would drag them along.
        go->transform().localPosition = setup.trigger.center;
        go->transform().localEulerAngles.z = setup.trigger.rotation;
        auto* trigger = go->AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize(Flat(setup.trigger.size));
    }
    static const char* const LOOKS[] = {"building_01", "building_02", "building_03"};
    int index = 0;
    for (const BoxSetup& box : setup.colliders) {
        GameObject* building = CreateBox(scene, "Building", box, Constants::OBSTACLE_TAG, &go->transform());
        auto* collider = building->GetComponent<engine::BoxCollider>();
        // Only the collider follows this flag. The picture shows from the start, so a building
        // that starts disabled is visible but can be flown through until the controller switches
        // it on.
        collider->SetEnabled(setup.collidersStartEnabled);
        controller->colliders.emplace_back(collider);
        auto* sr = building->AddComponent<engine::SpriteRenderer>();
        sr->size = Flat(box.size);
        sr->sortingOrder = SortingOrder::BUILDING;
        // The counter advances only for buildings that name no look, so named ones do not use up a
        // turn: unnamed, named, unnamed gives building_01, the named picture, building_02. A
        // fourth unnamed building starts again at building_01.
        if (setup.withArt) sr->sprite = LoadSprite(!box.look.empty() ? box.look : LOOKS[index++ % 3]);
    }
    for (const BoxSetup& box : setup.exitTriggers) {
        GameObject* exit = CreateBox(scene, "BuildingExit", box, "Untagged", &go->transform());
        exit->layer = Layers::HEART_TRIGGER;
        // CreateBox made it solid; as a trigger it reports bodies and lets them pass.
        exit->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        // All exits point at the one controller, so entering any of them concerns every building
        // and not just the nearest.
        exit->AddComponent<BuildingExitTrigger>()->buildingsController = controller;
        auto* sr = exit->AddComponent<engine::SpriteRenderer>();
        sr->size = Flat(box.size);
        // One step above the buildings, so an exit is drawn over the wall it sits in.
        sr->sortingOrder = SortingOrder::BUILDING + 1;
        if (setup.withArt) sr->sprite = LoadSprite(!box.look.empty() ? box.look : "building_exit");
    }
    return controller;
}

// Shared by every record that holds a box, including a heart breaker's area and the buildings'
// lists. An empty look leaves the choice of picture to the function that builds the piece. withArt
// is not read, so it keeps the record's default.
BoxSetup ReadBox(const engine::JsonField& f) {
    OnlyKeys(f, {"center", "size", "rotation", "look"});
    BoxSetup b;
    b.center = f["center"].Vec();
    b.size = f["size"].Vec();
    // Checked here because the builders use both numbers for colliders, tiling and proportions.
    // Depth is not checked, as they drop z.
    if (b.size.x <= 0 || b.size.y <= 0) f["size"].Fail("width and height must be positive");
    b.rotation = f.Float("rotation", 0);
    b.look = f.String("look", "");
    return b;
}

CircleSetup ReadCircle(const engine::JsonField& f) {
    OnlyKeys(f, {"center", "radius", "look"});
    CircleSetup c;
    c.center = f["center"].Vec();
    c.radius = f["radius"].Float();
    c.look = f.String("look", "");
    if (c.radius <= 0) f["radius"].Fail("must be positive");
    return c;
}

MovableObstacleSetup ReadMovableObstacle(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "rotation", "fragments", "fragmentSize", "speed", "limitY", "respawn"});
    MovableObstacleSetup m;
    m.position = f["position"].Vec();
    m.rotation = f.Float("rotation", 0);
    m.fragments = Points(f["fragments"], 1);
    // The record's own value is passed as the fallback, so the defaults are kept in one place, the
    // set-up struct.
    m.fragmentSize = VecOr(f, "fragmentSize", m.fragmentSize);
    m.speed = f.Float("speed", m.speed);
    m.limitY = f["limitY"].Float();
    m.respawn = f["respawn"].Vec();
    // A respawn point below the limit would send a fragment back on every update, and it would
    // never be seen to fall. Equal heights pass, since only a fragment strictly below the limit
    // respawns.
    if (m.respawn.y < m.limitY) f["respawn"].Fail("must lie above limitY");
    return m;
}

BallSetup ReadBall(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "radius", "bounceForce", "maxVerticalSpeed"});
    BallSetup b;
    b.position = f["position"].Vec();
    b.radius = f.Float("radius", b.radius);
    b.bounceForce = f.Float("bounceForce", b.bounceForce);
    b.maxVerticalSpeed = f.Float("maxVerticalSpeed", b.maxVerticalSpeed);
    // The radius also sets the mass, so zero would give a ball with neither size nor weight.
    if (b.radius <= 0) f["radius"].Fail("must be positive");
    return b;
}

PaperPlaneThrowerSetup ReadPaperPlaneThrower(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "rotation", "mirrored", "waitTime", "timeToThrow", "planeSpeed", "heartForce",
                 "startWithAction", "horizontalLimits", "verticalLimits", "pool"});
    PaperPlaneThrowerSetup p;
    p.position = f["position"].Vec();
    p.rotation = f.Float("rotation", 0);
    p.mirrored = f.Bool("mirrored", false);
    p.waitTime = f.Float("waitTime", p.waitTime);
    p.timeToThrow = f.Float("timeToThrow", p.timeToThrow);
    p.planeSpeed = f.Float("planeSpeed", p.planeSpeed);
    p.heartForce = f.Float("heartForce", p.heartForce);
    p.startWithAction = f.Bool("startWithAction", false);
    // Either pair may be left out by itself; the other is still read, and the missing one keeps
    // the record's default.
    if (f.Has("horizontalLimits")) p.horizontalLimits = Pair(f["horizontalLimits"]);
    if (f.Has("verticalLimits")) p.verticalLimits = Pair(f["verticalLimits"]);
    p.pool = f.Int("pool", p.pool);
    // The thrower's planes are created only when it is built, so a pool of 0 would leave it
    // nothing to throw.
    if (p.pool < 1) f["pool"].Fail("must be at least 1");
    return p;
}

SlimeSetup ReadSlime(const engine::JsonField& f) {
    OnlyKeys(f, {"position", "size", "deadly"});
    SlimeSetup sl;
    sl.position = f["position"].Vec();
    sl.size = VecOr(f, "size", sl.size);
    // When the key is absent the record's default decides, and with it the tag that CreateSlime
    // gives.
    sl.deadly = f.Bool("deadly", sl.deadly);
    return sl;
}

HeartBreakerPiece ReadHeartBreaker(const engine::JsonField& f) {
    OnlyKeys(f, {"area", "force", "mirrored", "badHeart"});
    HeartBreakerPiece h;
    // Read as an ordinary box, so the area has a positive width and height before the trigger and
    // the gust are sized from it.
    h.setup.area = ReadBox(f["area"]);
    h.setup.force = f.Float("force", h.setup.force);
    h.setup.mirrored = f.Bool("mirrored", false);
    h.badHeart = f.Bool("badHeart", false);
    return h;
}

BuildingsSetup ReadBuildings(const engine::JsonField& f) {
    OnlyKeys(f, {"colliders", "trigger", "exitTriggers", "collidersStartEnabled"});
    BuildingsSetup b;
    b.colliders = List<BoxSetup>(f, "colliders", ReadBox);
    // Kept as a flag of its own, because a default BoxSetup could not be told apart from a trigger
    // the level file really gave.
    b.hasTrigger = f.Has("trigger");
    if (b.hasTrigger) b.trigger = ReadBox(f["trigger"]);
    b.exitTriggers = List<BoxSetup>(f, "exitTriggers", ReadBox);
    b.collidersStartEnabled = f.Bool("collidersStartEnabled", false);
    return b;
}

}  // namespace game
