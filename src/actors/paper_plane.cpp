/*
 * Flies a reusable plane in a straight line: Init() sets the course and activates it, Update()
 * switches it off beyond the limits, and a heart it meets is pushed along its direction.
 */
#include "src/actors/paper_plane.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "src/actors/heart_controller.hpp"

namespace game {

void PaperPlane::Init(Vector3 velocityDir_, float speed, Vector2 horizontalLimits_, Vector2 verticalLimits_,
                      Vector3 initialPosition, float heartForce_) {
    // Kept apart from the velocity, so the push depends on heartForce and not on the plane's
    // speed.
    velocityDir = velocityDir_;
    velocity = velocityDir_ * speed;
    horizontalLimits = horizontalLimits_;
    verticalLimits = verticalLimits_;
    heartForce = heartForce_;
    transform().localPosition = initialPosition;
    gameObject().SetActive(true);
}

void PaperPlane::Update() {
    engine::Transform& t = transform();
    t.localPosition += velocity * engine::Time::deltaTime();
    const Vector3 p = t.localPosition;
    // In both limits x is the lower bound and y the upper.
    if (p.x < horizontalLimits.x || p.x > horizontalLimits.y || p.y < verticalLimits.x ||
        p.y > verticalLimits.y)
        gameObject().SetActive(false);
}

void PaperPlane::OnTriggerEnter(engine::Collider& other) {
    // The heart's own object only: the heart's collider sits on it.
    if (auto* heart = other.gameObject().GetComponent<HeartController>())
        heart->AddImpulse(velocityDir, heartForce);
}

}  // namespace game
