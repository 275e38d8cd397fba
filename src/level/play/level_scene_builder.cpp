#include "src/level/play/level_scene_builder.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/actor_factory.hpp"
#include "src/actors/bad_character.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/star.hpp"
#include "src/actors/wrong_character.hpp"
#include "src/common/layers.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/first_stroke_hint.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_file.hpp"
#include "src/level/play/level_view_fit.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

// Sorting orders of the level's backdrop layers; actors draw above them.
constexpr int ORDER_BACKGROUND = -100;
constexpr int ORDER_ZONES = -50;

void AddSprite(GameObject& go, const std::string& name, Vector3 size, Vector2 tile, int order) {
    auto* sr = go.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::TryLoad(name);
    sr->size = {size.x, size.y};
    sr->sortingOrder = order;
    if (tile.x > 0 && tile.y > 0)
        sr->material()->SetTextureScale(engine::Material::PropertyToID("_MainTex"),
                                        {std::max(1.0f, size.x / tile.x), std::max(1.0f, size.y / tile.y)});
}

engine::Camera* AddCamera(Scene& scene, const LevelFile& file) {
    GameObject* go = scene.CreateGameObject("LevelCamera");
    go->tag = "MainCamera";
    go->transform().localPosition = {file.cameraCenter.x, file.cameraCenter.y, -10};
    auto* cam = go->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = file.cameraSize;
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};

    GameObject* bg = scene.CreateGameObject("Background");
    bg->transform().localPosition = {file.cameraCenter.x, file.cameraCenter.y, 5};
    float h = 2 * file.cameraSize;
    AddSprite(*bg, file.background, {h * 9 / 16, h, 0}, {}, ORDER_BACKGROUND);
    go->AddComponent<LevelViewFit>()->background.Reset(bg);
    return cam;
}

// Solid for ray casts on its own layer; no body touches it.
void AddNoDrawZone(Scene& scene, const LevelFile::Box& box) {
    GameObject* go = scene.CreateGameObject("NoDrawZone");
    go->layer = Layers::NO_DRAW_ZONE;
    go->transform().localPosition = box.center;
    go->transform().localEulerAngles.z = box.rotation;
    go->AddComponent<engine::BoxCollider>()->SetSize({box.size.x, box.size.y});
    AddSprite(*go, "zone_no_draw", box.size, {1, 1}, ORDER_ZONES);
    GameObject* icon = scene.CreateGameObject("NoDrawZoneIcon", &go->transform());
    float side = std::min(0.6f, std::min(box.size.x, box.size.y) * 0.8f);
    AddSprite(*icon, "zone_no_draw_icon", {side, side, 0}, {}, ORDER_ZONES + 1);
}

// The body of a heart is a level actor of its own (it reports "Death" to the controller).
void AddHeartElements(LevelController& lc, HeartController* heart) {
    lc.gameplayElements.push_back(heart);
    if (auto* body = heart->GetComponent<RailEntity>()) lc.gameplayElements.push_back(body);
}

void AddGeometry(Scene& scene, const LevelFile& file, LevelController& lc) {
    for (const auto& b : file.obstacles) CreateObstacle(scene, b);
    for (const auto& c : file.roundObstacles) CreateRoundObstacle(scene, c);
    for (const auto& b : file.hazards) CreateHazard(scene, b);
    for (const auto& b : file.noDrawZones) AddNoDrawZone(scene, b);
    for (const PreDrawnRail& shape : file.preDrawnRails)
        lc.preDrawnRailObjects.push_back(CreatePreDrawnRail(scene, shape));
}

void AddMovingPieces(Scene& scene, const LevelFile& file) {
    for (const auto& m : file.movingObstacles) CreateMovableObstacle(scene, m);
    for (const auto& b : file.balls) CreateObstacleBall(scene, b);
    for (const auto& p : file.planeThrowers) CreatePaperPlaneThrower(scene, p);
    for (const auto& sl : file.slimes) CreateSlime(scene, sl);
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelFile& file, const LevelData& data) {
    auto* lc = scene.CreateGameObject("LevelController")->AddComponent<LevelController>();
    lc->levelData = &data;
    lc->levelCamera = AddCamera(scene, file);
    AddGeometry(scene, file, *lc);
    AddMovingPieces(scene, file);

    lc->srcCharacter = CreateSrcCharacter(scene, file.src);
    lc->dstCharacter = CreateDstCharacter(scene, file.dst);
    lc->gameplayElements = {lc->srcCharacter, lc->dstCharacter};
    for (const auto& w : file.wrongCharacters) lc->gameplayElements.push_back(CreateWrongCharacter(scene, w));
    for (const auto& p : file.stars) lc->gameplayElements.push_back(CreateStar(scene, p));

    lc->goodHeart = CreateGoodHeart(scene, file.goodHeart);
    lc->outsideMarker = CreateOutsideMarker(scene, file.topLimit, false);
    AddHeartElements(*lc, lc->goodHeart);
    if (file.badCharacter && file.badHeart) {
        lc->badCharacter = CreateBadCharacter(scene, *file.badCharacter);
        lc->badHeart = CreateBadHeart(scene, *file.badHeart);
        lc->outsideMarkerBadHeart = CreateOutsideMarker(scene, file.topLimit, true);
        lc->gameplayElements.push_back(lc->badCharacter);
        AddHeartElements(*lc, lc->badHeart);
    }
    for (const auto& b : file.heartBreakers) {
        HeartController* target = b.badHeart && lc->badHeart ? static_cast<HeartController*>(lc->badHeart)
                                                             : static_cast<HeartController*>(lc->goodHeart);
        CreateHeartBreaker(scene, b.setup, target);
    }
    lc->buildingsController = CreateBuildings(scene, file.buildings);
    if (data.levelNumber == 1) {
        auto* teach = lc->gameObject().AddComponent<FirstStrokeHint>();
        teach->level.Reset(lc);
        teach->solution = file.solution;
    }
}

}  // namespace game
