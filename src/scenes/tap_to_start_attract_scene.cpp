#include "src/scenes/tap_to_start_attract_scene.hpp"

#include <cmath>
#include <iterator>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/tap_to_start_controller.hpp"
#include "src/actors/tap_to_start_heart.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Scene;

constexpr float VIEW_HALF_HEIGHT = 5;
constexpr int ORDER_BACKGROUND = -100;
constexpr float POINT_SPACING = 0.1f;  // the spacing the rail texture is drawn for

// Every rail follows one gentle curve, raised by its own offset: steepest at the left, where the
// hearts land, flattening out to the right, and always curving up, so it holds a riding heart.
// Rails of one curve stay the same height apart, clear of a heart riding the rail below.
float Curve(float x) {
    return -0.18f * x + 0.02f * x * x;
}

// The view is 5.62 units wide; the logo covers y > 2.35 and the buttons y < -1.05 in the middle.
// Each heart starts off the left edge, 0.6 above its rail's start: halfway between touching that
// rail and touching the one above, the most room a flight can have either way. It lands on its
// rail a third of the way along and crosses the limit still riding (the rails end beyond it), so
// nothing of the loop depends on how a heart leaves a rail's end.
constexpr float RAIL_START_X = -2.3f;
constexpr float RAIL_END_X = 3.9f;
constexpr float RAIL_OFFSETS[] = {1.5f, 0.3f, -0.9f};  // 1.2 apart
constexpr float HEART_START_X = -3.3f;
constexpr float HEART_ABOVE_RAIL = 0.6f;
constexpr Vector3 THROW_DIRECTION{1, 0.1f, 0};
constexpr float THROW_DELAYS[] = {0.0f, 0.5f, 1.0f};

// In view coordinates, along the curve raised by `offset`.
PreDrawnRail MakeRail(float offset) {
    PreDrawnRail rail;
    rail.gameplayLine = false;  // the display's rails never fade
    const int n = static_cast<int>(std::ceil((RAIL_END_X - RAIL_START_X) / POINT_SPACING));
    for (int i = 0; i <= n; ++i) {
        const float x = RAIL_START_X + (RAIL_END_X - RAIL_START_X) * static_cast<float>(i) / n;
        rail.points.push_back(TapToStartAttract::CENTER + Vector3{x, offset + Curve(x), 0});
    }
    return rail;
}

void AddView(Scene& scene, GameObject& root, bool withArt) {
    GameObject* camGo = scene.CreateGameObject("AttractCamera", &root.transform());
    camGo->transform().localPosition = TapToStartAttract::CENTER + Vector3{0, 0, -10};
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = VIEW_HALF_HEIGHT;
    cam->backgroundColor = {0.55f, 0.78f, 0.95f, 1};

    GameObject* bg = scene.CreateGameObject("AttractBackground", &root.transform());
    bg->transform().localPosition = TapToStartAttract::CENTER + Vector3{0, 0, 5};
    auto* sr = bg->AddComponent<engine::SpriteRenderer>();
    if (withArt) sr->sprite = engine::Sprite::TryLoad("background_dusk");
    sr->size = {2 * VIEW_HALF_HEIGHT * 9 / 16, 2 * VIEW_HALF_HEIGHT};
    sr->sortingOrder = ORDER_BACKGROUND;
    sr->SetEnabled(withArt);
}

}  // namespace

TapToStartController* BuildTapToStartAttract(Scene& scene, bool withArt) {
    GameObject* root = scene.CreateGameObject("TapToStartAttract");  // at the origin, as rails must be
    auto* controller = root->AddComponent<TapToStartController>();
    AddView(scene, *root, withArt);

    for (float offset : RAIL_OFFSETS) {
        PreDrawnRail data = MakeRail(offset);
        RailObject* rail = CreatePreDrawnRail(scene, data, withArt);
        rail->transform().SetParent(&root->transform());
        controller->preDrawnRailsData.push_back(std::move(data));
        controller->preDrawnRails.emplace_back(rail);
    }

    GameObject* hearts = scene.CreateGameObject("Hearts", &root->transform());
    hearts->transform().localPosition = TapToStartAttract::CENTER;
    for (size_t i = 0; i < std::size(RAIL_OFFSETS); ++i) {
        HeartSetup setup;
        setup.position = {HEART_START_X, RAIL_OFFSETS[i] + Curve(RAIL_START_X) + HEART_ABOVE_RAIL, 0};
        setup.throwDirection = THROW_DIRECTION;
        setup.withArt = withArt;
        TapToStartHeart* heart = CreateTapToStartHeart(scene, setup, TapToStartAttract::X_LIMIT);
        heart->transform().SetParent(&hearts->transform());
        controller->tapToStartHearts.emplace_back(heart);
        controller->throwDelays.push_back(THROW_DELAYS[i]);
    }
    root->SetActive(false);
    return controller;
}

}  // namespace game
