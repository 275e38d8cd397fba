#include "src/level/play/solution_ghost.hpp"

#include <cmath>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace game {

namespace {

constexpr engine::Vector2 DASHES_PER_UNIT{2.2f, 1};
constexpr engine::Vector2 SCROLL{-1.2f, 0};  // the dashes run along the stroke, in its direction
constexpr engine::Color GHOST{1, 1, 1, 0.8f};

std::shared_ptr<engine::Material> GhostMaterial() {
    const int dashes = engine::Material::PropertyToID("_AnimatedTex");
    auto material = std::make_shared<engine::Material>(engine::Shader::Unlit);
    material->sampledTextureId = dashes;
    if (engine::Sprite s = engine::Sprite::TryLoad("preview_line")) material->SetTexture(dashes, s.texture());
    material->SetTextureScale(dashes, DASHES_PER_UNIT);
    material->SetTextureScrollSpeed(dashes, SCROLL);
    return material;
}

}  // namespace

SolutionGhost* SolutionGhost::Create(engine::Scene& scene, const std::vector<LevelFile::Stroke>& strokes) {
    engine::GameObject* root = scene.CreateGameObject("SolutionGhost");
    auto* ghost = root->AddComponent<SolutionGhost>();
    const std::shared_ptr<engine::Material> material = GhostMaterial();
    for (size_t i = 0; i < strokes.size(); ++i) {
        if (strokes[i].points.size() < 2) continue;
        auto* go = scene.CreateGameObject("SolutionGhostStroke" + std::to_string(i + 1), &root->transform());
        auto* line = go->AddComponent<engine::LineRenderer>();
        line->sharedMaterial = material;
        line->textureMode = engine::LineRenderer::TextureMode::Tile;
        line->useWorldSpace = true;
        line->sortingOrder = SORTING_ORDER;
        line->SetWidth(WIDTH);
        line->startColor = line->endColor = GHOST;
        line->SetPositions(strokes[i].points);
        ghost->lines.emplace_back(line);
    }
    return ghost;
}

void SolutionGhost::Update() {
    // A slow breath on top of the moving dashes, in real time so it keeps going while play waits.
    elapsed_ += engine::Time::unscaledDeltaTime();
    const float alpha = GHOST.a * (0.75f + 0.25f * std::sin(elapsed_ / PULSE_SECONDS * 2 * engine::PI));
    for (auto& ref : lines)
        if (engine::LineRenderer* line = ref.get()) line->startColor.a = line->endColor.a = alpha;
}

}  // namespace game
