#include "src/drawing/draw_setup.hpp"

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/common/constants.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_utils.hpp"
#include "src/drawing/rail_object.hpp"

namespace game {

namespace {
// Above the level's scenery and actors' bodies, below the hearts.
constexpr int RAIL_SORTING_ORDER = 20;
constexpr int CAP_SORTING_ORDER = 21;
constexpr int PREVIEW_SORTING_ORDER = 22;
constexpr float CAP_SIZE_PER_WIDTH = 2.6f;           // caps a little wider than the ribbon
constexpr engine::Vector2 PREVIEW_SCROLL{-1.5f, 0};  // uv per second: the dashes run along the stroke

std::shared_ptr<engine::Texture> TextureOf(const char* sprite, bool withArt) {
    if (!withArt) return nullptr;
    engine::Sprite s = engine::Sprite::TryLoad(sprite);
    return s ? s.texture() : nullptr;
}

// What a rail is drawn with. The level's own rails are steel, so that no player takes one for a
// stroke of theirs (which fades after its first touch, and whose number on screen is limited).
struct RailLook {
    int index;  // of its shared materials
    const char* texture;
    const char* cap;
    Color flatColor;  // without art
};
constexpr RailLook DRAWN_RAIL{0, "rail_texture", "rail_cap", {1.0f, 0.55f, 0.68f, 1}};
constexpr RailLook FIXED_RAIL{1, "rail_fixed_texture", "rail_fixed_cap", {0.62f, 0.67f, 0.78f, 1}};

std::shared_ptr<engine::Material> RailMaterial(const RailLook& look, bool withArt) {
    struct Materials {
        std::shared_ptr<engine::Material> shared[2][2];
    };
    std::shared_ptr<engine::Material>& m = engine::PerEngine<Materials>().shared[look.index][withArt ? 1 : 0];
    if (!m) {
        m = std::make_shared<engine::Material>(engine::Shader::Unlit, TextureOf(look.texture, withArt));
        if (!withArt) m->SetColor("_Color", look.flatColor);
        m->SetColor("_Tint", engine::Color::white());
    }
    return m;
}

engine::SpriteRenderer* CreateCap(engine::Scene& scene, engine::GameObject& rail, const char* name,
                                  const RailLook& look, float width, bool withArt) {
    auto* go = scene.CreateGameObject(name, &rail.transform());
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    if (withArt) sr->sprite = engine::Sprite::TryLoad(look.cap);
    sr->sortingOrder = CAP_SORTING_ORDER;
    sr->size = {CAP_SIZE_PER_WIDTH * width, CAP_SIZE_PER_WIDTH * width};
    sr->SetEnabled(false);
    return sr;
}

engine::LineRenderer* CreateLine(engine::Scene& scene, engine::Transform& parent, const char* name,
                                 const char* sprite, int sampledProperty, bool withArt) {
    auto* go = scene.CreateGameObject(name, &parent);
    auto* lr = go->AddComponent<engine::LineRenderer>();
    auto material = std::make_shared<engine::Material>(engine::Shader::Unlit);
    material->sampledTextureId = sampledProperty;
    material->SetTexture(sampledProperty, TextureOf(sprite, withArt));
    lr->sharedMaterial = material;
    lr->sortingOrder = PREVIEW_SORTING_ORDER;
    lr->useWorldSpace = true;
    return lr;
}

RailObject* CreateRail(engine::Scene& scene, const char* name, const RailLook& look, float width,
                       bool withArt) {
    auto* go = scene.CreateGameObject(name);
    go->tag = Constants::RAIL_TAG;
    auto* rail = go->AddComponent<RailObject>();
    // Room for the longest stroke (about 120 KB a rail) while the level is built, so that neither
    // starting a stroke nor drawing it allocates.
    rail->points.reserve(DrawUtils::MAX_STROKE_POINTS);
    rail->mesh = std::make_shared<engine::Mesh>();
    rail->drawnMesh = std::make_shared<engine::Mesh>();
    rail->OnLineDisabled.Reserve(2);  // the hearts riding it subscribe each time they land
    rail->meshFilter.Reset(go->AddComponent<engine::MeshFilter>());
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = RailMaterial(look, withArt);
    renderer->material();  // its own copy now: the rail tints it while it fades
    renderer->sortingOrder = RAIL_SORTING_ORDER;
    renderer->oneCoat = true;  // a stroke crossing itself stays one ribbon, painted once a pixel
    rail->meshRenderer.Reset(renderer);
    rail->meshCollider.Reset(go->AddComponent<engine::MeshCollider>());
    rail->sprInitRailBall.Reset(CreateCap(scene, *go, "RailCapStart", look, width, withArt));
    rail->sprEndRailBall.Reset(CreateCap(scene, *go, "RailCapEnd", look, width, withArt));
    go->SetActive(false);
    return rail;
}
}  // namespace

RailObject* CreateRailObject(engine::Scene& scene, const char* name, float width, bool withArt) {
    return CreateRail(scene, name, DRAWN_RAIL, width, withArt);
}

Draw* CreateDrawController(engine::Scene& scene, const DrawSetup& setup) {
    auto* go = scene.CreateGameObject("Draw");
    auto* draw = go->AddComponent<Draw>();
    draw->width = setup.width;
    draw->dstToNewPoint = setup.dstToNewPoint;
    draw->dstToleranceLineRenderer = setup.dstToleranceLineRenderer;
    draw->drawDisableZoneCollisionMask = setup.drawDisableZoneCollisionMask;

    const int animated = engine::Material::PropertyToID("_AnimatedTex");
    auto* preview =
        CreateLine(scene, go->transform(), "PreviewLine", "preview_line", animated, setup.withArt);
    preview->sharedMaterial->SetTextureScrollSpeed(animated, PREVIEW_SCROLL);
    preview->material();  // its own copy now: the preview rescales its texture every frame
    draw->validLineLR.Reset(preview);
    auto* blocked = CreateLine(scene, go->transform(), "BlockedLine", "line_blocked",
                               engine::Material::PropertyToID("_MainTex"), setup.withArt);
    if (!setup.withArt) blocked->sharedMaterial->SetColor("_Color", {1, 0.3f, 0.3f, 1});
    draw->invalidLineLR.Reset(blocked);

    for (int i = 0; i < setup.poolSize; ++i) {
        RailObject* rail =
            CreateRailObject(scene, ("Rail_" + std::to_string(i)).c_str(), setup.width, setup.withArt);
        draw->railsObjects.push_back(rail);
    }
    draw->activatedRails.reserve(draw->railsObjects.size());
    return draw;
}

RailObject* CreatePreDrawnRail(engine::Scene& scene, const PreDrawnRail& shape, bool withArt) {
    RailObject* rail = CreateRail(scene, "PreDrawnRail", FIXED_RAIL, shape.width, withArt);
    rail->isPreDrawnLine = true;
    rail->preDrawnRailData = shape;
    return rail;
}

}  // namespace game
