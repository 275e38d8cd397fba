/*
 * Turns a parsed LevelFile into live objects of a scene, with a LevelController that holds
 * pointers to the ones play needs. The helpers in the unnamed namespace each make one object with
 * its picture, and its collider where it has one. BuildLevelScene calls them and sets the
 * controller's fields as the objects appear. Positions and sizes pass from the file unchanged, in
 * world units.
 */
#include "src/level/level_scene_builder.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/characters.hpp"
#include "src/actors/hearts.hpp"
#include "src/common/constants.hpp"
#include "src/common/layers.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/level/level_controller.hpp"
#include "src/level/level_data.hpp"
#include "src/level/level_file.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// Sorting orders of the level's layers of picture, back to front.
constexpr int ORDER_BACKGROUND = -100;
// Behind the geometry, so an obstacle that overlaps a zone hides it; the zone's icon sits one step
// higher, at -49.
constexpr int ORDER_ZONES = -50;
constexpr int ORDER_GEOMETRY = -10;

// The default picture of one kind of box, used when the file names no look of its own.
struct Look {
    const char* sprite;
    Vector2 tile;  // world size of one tile; (0, 0): stretched over the shape
};

// Tiled looks repeat their picture by the shape's size over the tile's size.
void AddSprite(GameObject& go, const std::string& name, Vector3 size, Vector2 tile, int order) {
    auto* sr = go.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::TryLoad(name);
    sr->size = {size.x, size.y};
    sr->sortingOrder = order;
    // A zero tile skips the division and leaves the picture stretched. The scale never drops below
    // 1, so a shape smaller than a tile shows the whole picture squeezed: with a 1 x 0.5 tile, a 3
    // x 0.5 box repeats 3 x 1 and a 0.4 x 0.5 box 1 x 1.
    if (tile.x > 0 && tile.y > 0)
        sr->material()->SetTextureScale(engine::Material::PropertyToID("_MainTex"),
                                        {std::max(1.0f, size.x / tile.x), std::max(1.0f, size.y / tile.y)});
}

GameObject* AddBox(Scene& scene, const char* name, const LevelFile::Box& box, const char* tag, Look look) {
    GameObject* go = scene.CreateGameObject(name);
    go->tag = tag;
    go->transform().localPosition = box.center;
    go->transform().localEulerAngles.z = box.rotation;
    go->AddComponent<engine::BoxCollider>()->SetSize({box.size.x, box.size.y});
    std::string sprite = box.look.empty() ? look.sprite : box.look;
    // The tile size belongs to the default picture, so it holds when the look is empty or names
    // that same sprite. Any other look is stretched over the box.
    Vector2 tile = box.look.empty() || box.look == look.sprite ? look.tile : Vector2{};
    AddSprite(*go, sprite, box.size, tile, ORDER_GEOMETRY);
    return go;
}

// A no-drawing zone is solid for ray casts on its own layer and touches no body.
void AddNoDrawZone(Scene& scene, const LevelFile::Box& box) {
    GameObject* go = scene.CreateGameObject("NoDrawZone");
    go->layer = Layers::NO_DRAW_ZONE;
    go->transform().localPosition = box.center;
    go->transform().localEulerAngles.z = box.rotation;
    go->AddComponent<engine::BoxCollider>()->SetSize({box.size.x, box.size.y});
    AddSprite(*go, "zone_no_draw", box.size, {1, 1}, ORDER_ZONES);
    // A child of the zone, so it moves and turns with it.
    GameObject* icon = scene.CreateGameObject("NoDrawZoneIcon", &go->transform());
    // At most 80% of the shorter side, so the icon stays inside narrow zones, and never above 0.6:
    // a 2 x 0.5 zone gets 0.4, a 3 x 1 zone gets 0.6.
    float side = std::min(0.6f, std::min(box.size.x, box.size.y) * 0.8f);
    AddSprite(*icon, "zone_no_draw_icon", {side, side, 0}, {}, ORDER_ZONES + 1);
}

engine::Camera* AddCamera(Scene& scene, const LevelFile& file) {
    GameObject* go = scene.CreateGameObject("LevelCamera");
    go->tag = "MainCamera";
    // The level's plane z = 0 lies between the camera at -10 and the background at 5.
    go->transform().localPosition = {file.cameraCenter.x, file.cameraCenter.y, -10};
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = file.cameraSize;
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};

    GameObject* bg = scene.CreateGameObject("Background");
    bg->transform().localPosition = {file.cameraCenter.x, file.cameraCenter.y, 5};
    // The camera size is half the view's height, hence the doubling. The width follows for a 9:16
    // portrait picture: size 5 gives 5.625 x 10.
    float h = 2 * file.cameraSize;
    AddSprite(*bg, file.background, {h * 9 / 16, h, 0}, {}, ORDER_BACKGROUND);
    return cam;
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelFile& file, const LevelData& data) {
    // Covers all 32 layers, the zone's own included. The setting belongs to Physics rather than to
    // this scene, so building another level just repeats it.
    for (int layer = 0; layer < 32; ++layer) engine::Physics::IgnoreLayerCollision(Layers::NO_DRAW_ZONE, layer);

    auto* lc = scene.CreateGameObject("LevelController")->AddComponent<LevelController>();
    // The controller keeps a pointer to the caller's data, so the LevelData must outlive the
    // scene.
    lc->levelData = &data;
    lc->levelCamera = AddCamera(scene, file);

    for (const auto& box : file.obstacles) AddBox(scene, "Obstacle", box, Constants::OBSTACLE_TAG, {"obstacle_platform", {}});
    for (const auto& c : file.roundObstacles) {
        GameObject* go = scene.CreateGameObject("RoundObstacle");
        go->tag = Constants::OBSTACLE_TAG;
        go->transform().localPosition = c.center;
        go->AddComponent<engine::CircleCollider>()->SetRadius(c.radius);
        // The sprite takes the diameter, so that the picture matches the collider's edge.
        AddSprite(*go, c.look.empty() ? "obstacle_round" : c.look, {2 * c.radius, 2 * c.radius, 0}, {}, ORDER_GEOMETRY);
    }
    for (const auto& box : file.hazards) AddBox(scene, "Hazard", box, Constants::DEATH_TAG, {"spikes", {1.0f, 0.5f}});
    for (const auto& box : file.noDrawZones) AddNoDrawZone(scene, box);
    for (const auto& points : file.preDrawnRails) {
        PreDrawnRail shape;
        shape.points = points;
        // Kept by the controller as well as the scene, in the file's order.
        lc->preDrawnRailObjects.push_back(CreatePreDrawnRail(scene, shape));
    }

    auto* src = scene.CreateGameObject("SrcCharacter")->AddComponent<SrcCharacter>();
    src->transform().localPosition = file.src.position;
    auto* dst = scene.CreateGameObject("DstCharacter")->AddComponent<DstCharacter>();
    dst->transform().localPosition = file.dst.position;
    auto* heart = scene.CreateGameObject("GoodHeart")->AddComponent<GoodHeartController>();
    heart->transform().localPosition = file.goodHeart.position;
    lc->srcCharacter = src;
    lc->dstCharacter = dst;
    lc->goodHeart = heart;
    lc->buildingsController = scene.CreateGameObject("Buildings")->AddComponent<BuildingsController>();
    // The same three objects once more as one list; a new kind of element has to be added here as
    // well as to its own field.
    lc->gameplayElements = {src, dst, heart};
}

}  // namespace game
