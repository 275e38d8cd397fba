#include "src/actors/tap_to_start_heart.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/trail_renderer.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/level/data/gameplay_config.hpp"

namespace game {

void TapToStartHeart::Init(const GameplayConfig& c) {
    initialPosition = transform().localPosition;
    if (RailEntity* body = railEntity.get())
        body->SetUpValues(c.initialForce, c.bounceForce, c.speed, c.maxSpeedHeart, c.deceleration);
}

void TapToStartHeart::AddImpulse() {
    if (RailEntity* body = railEntity.get()) body->AddImpulse();
    if (engine::TrailRenderer* trail = trailRenderer.get()) trail->emitting = true;
}

void TapToStartHeart::Update() {
    const bool pastLimit = transform().localPosition.x > xLimit;
    if (!pastLimit) return;
    if (RailEntity* body = railEntity.get()) {
        body->SetKinematic();
        // Off its rail at once, not when the contact ends after the next step: a display hidden
        // before that step would bring the heart back riding nothing, held still for ever.
        body->SetOverLine(false);
    }
    transform().localPosition = initialPosition;
    if (engine::TrailRenderer* trail = trailRenderer.get()) {
        trail->emitting = false;
        trail->Clear();
    }
    AddImpulse();
}

}  // namespace game
