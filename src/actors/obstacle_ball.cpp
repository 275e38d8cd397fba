/*
 * Caps only the upward part of the body's velocity, leaving sideways speed as it was.
 */
#include "src/actors/obstacle_ball.hpp"

#include "engine/physics/rigidbody.hpp"

namespace game {

void ObstacleBall::Update() {
    if (!rb) return;
    engine::Vector3 v = rb->velocity();
    if (v.y <= maxVerticalSpeed) return;
    v.y = maxVerticalSpeed;
    rb->SetVelocity(v);
}

}  // namespace game
