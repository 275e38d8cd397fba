/*
 * Builds a level scene from a LevelFile in a fixed order. The controller comes first because the
 * piece builders store their objects in its fields; the camera and its backdrop follow, then the
 * pieces.
 */
#include "src/level/play/level_scene_builder.hpp"

#include <algorithm>

#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/first_stroke_hint.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_file.hpp"
#include "src/level/play/level_view_fit.hpp"
#include "src/level/play/piece_kinds.hpp"

namespace game {

using engine::GameObject;
using engine::Scene;

// The texture repeats at least once per axis: with a tile of 1 x 1, a 3 x 0.5 picture gets a scale
// of 3 x 1. A zero tile leaves the scale alone, so the picture stretches.
void AddLevelSprite(GameObject& go, const std::string& name, Vector3 size, Vector2 tile, int order) {
    auto* sr = go.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::TryLoad(name);
    sr->size = {size.x, size.y};
    sr->sortingOrder = order;
    if (tile.x > 0 && tile.y > 0)
        sr->material()->SetTextureScale(engine::Material::PropertyToID("_MainTex"),
                                        {std::max(1.0f, size.x / tile.x), std::max(1.0f, size.y / tile.y)});
}

namespace {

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
    // The camera size is a half height, and the backdrop is a 9:16 portrait: size 5 gives 10 units
    // high by 5.625 wide.
    float h = 2 * file.cameraSize;
    AddLevelSprite(*bg, file.background, {h * 9 / 16, h, 0}, {}, LEVEL_ORDER_BACKGROUND);
    // Sits on the camera's own object because LevelViewFit::Awake looks for the camera there.
    go->AddComponent<LevelViewFit>()->background.Reset(bg);
    return cam;
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelFile& file, const LevelData& data) {
    auto* lc = scene.CreateGameObject("LevelController")->AddComponent<LevelController>();
    // Kept as a pointer, so the level data must outlive the controller.
    lc->levelData = &data;
    lc->levelCamera = AddCamera(scene, file);
    const PieceBuild build{scene, file, *lc};
    for (const PieceKind& kind : PieceKinds()) kind.build(build);
    if (data.levelNumber == 1) {
        auto* teach = lc->gameObject().AddComponent<FirstStrokeHint>();
        teach->level.Reset(lc);
        teach->solution = file.solution;
    }
}

}  // namespace game
