#include "src/actors/throw_aim.hpp"

#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/circle_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/actor_looks.hpp"
#include "src/actors/heart_controller.hpp"
#include "src/actors/rail_entity.hpp"

namespace game {

ThrowAim* ThrowAim::Create(engine::Scene& scene, HeartController& heart, bool withArt) {
    engine::GameObject* root = scene.CreateGameObject(heart.gameObject().name + "Aim");
    auto* aim = root->AddComponent<ThrowAim>();
    aim->heart.Reset(&heart);
    auto addPicture = [&](const std::string& name, const char* sprite, float size) {
        engine::GameObject* go = scene.CreateGameObject(name, &root->transform());
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        sr->size = {size, size};
        sr->sortingOrder = SORTING_ORDER;
        if (withArt) sr->sprite = actor_looks::LoadSprite(sprite);
        go->SetActive(false);
        return sr;
    };
    const int count = static_cast<int>(AIM_SECONDS / DOT_EVERY_SECONDS);
    for (int i = 0; i < count; ++i)
        aim->dots.emplace_back(addPicture("AimDot" + std::to_string(i + 1), "guide_dot", DOT_SIZE));
    aim->arrow.Reset(addPicture("AimArrow", "guide_arrow", ARROW_SIZE));
    return aim;
}

void ThrowAim::LateUpdate() {
    HeartController* h = heart.get();
    if (!h || h->launched || !h->gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);  // thrown (or gone): the aim has said what it had to say
        return;
    }
    Place();
}

// The flight ends for the aim where the heart would leave the play area or first touch something
// solid (its circle swept along the path by a fan of rays), so the arrowhead points at
// what the throw alone meets.
void ThrowAim::EndAtFirstMeeting() {
    const engine::GameObject& go = heart->gameObject();
    const auto* circle = go.GetComponent<engine::CircleCollider>();
    const float reach = (circle ? circle->radius() : 0) + CONTACT_SKIN;
    int mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (layer != go.layer && !engine::Physics::GetIgnoreLayerCollision(go.layer, layer))
            mask |= 1 << layer;
    const HeartController& h = *heart;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vector3 p = path[i];
        if (p.x > h.rightLimit || p.x < h.leftLimit || p.y < h.bottomLimit) {
            path.resize(i);
            return;
        }
        if (i == 0) continue;
        const Vector3 step = p - path[i - 1];
        const float length = step.Magnitude();
        if (!(length > 1e-5f)) continue;
        const Vector3 dir = step / length, across{-dir.y, dir.x, 0};
        for (int k = -RIM_RAYS; k <= RIM_RAYS; ++k) {
            // Across the circle, each ray reaching as far ahead as the rim does at its offset.
            const float o = reach * static_cast<float>(k) / RIM_RAYS;
            const float ahead = std::sqrt(std::max(reach * reach - o * o, 0.0f));
            if (engine::Physics::Raycast(path[i - 1] + across * o, dir, length + ahead, mask)) {
                path.resize(i);
                return;
            }
        }
    }
}

// Recomputed every frame while waiting: the level sets gravity and tunes the heart as it starts.
void ThrowAim::Place() {
    RailEntity* body = heart->railEntity.get();
    path = body ? body->PredictThrow(AIM_SECONDS) : std::vector<Vector3>{};
    EndAtFirstMeeting();
    const float dt = engine::Time::fixedDeltaTime();
    const Vector3 start = heart->transform().position();
    for (size_t d = 0; d < dots.size(); ++d) {
        engine::SpriteRenderer* sr = dots[d].get();
        if (!sr) continue;
        // The flight time of dot d, to the nearest step.
        const auto step =
            static_cast<size_t>(std::lround((static_cast<float>(d) + 1) * DOT_EVERY_SECONDS / dt)) - 1;
        const bool show =
            step + 1 < path.size() && Vector3::Distance(path[step], start) > CLEAR_OF_HEART &&
            Vector3::Distance(path[step], path.back()) > ARROW_SIZE * 0.6f;  // not under the arrowhead
        sr->gameObject().SetActive(show);
        if (show) sr->transform().SetPosition(path[step]);
    }
    engine::SpriteRenderer* a = arrow.get();
    if (!a) return;
    const bool show = path.size() >= 2 && Vector3::Distance(path.back(), start) > CLEAR_OF_HEART;
    a->gameObject().SetActive(show);
    if (!show) return;
    const Vector3 tip = path.back(), before = path[path.size() - 2];
    a->transform().SetPosition(tip);
    a->transform().localEulerAngles.z = std::atan2(tip.y - before.y, tip.x - before.x) * engine::RAD_TO_DEG;
}

}  // namespace game
