/*
 * Pushes the body along the centre-to-contact direction mirrored in the contact normal, using the
 * first contact only.
 */
#include "src/actors/dynamic_obstacle.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/rigidbody.hpp"
#include "src/common/constants.hpp"

namespace game {

void DynamicObstacle::OnCollisionEnter(const engine::Collision& collision) {
    if (!rb || !collision.gameObject || !collision.gameObject->CompareTag(Constants::OBSTACLE_TAG)) return;
    if (collision.contactCount == 0) return;
    const engine::ContactPoint& contact = collision.GetContact(0);
    const engine::Vector3 d = (contact.point - transform().position()).Normalized();
    const engine::Vector3 n = contact.normal;
    // For d = (0.6, -0.8) and n = (0, 1) the dot product is -0.8, so r = (0.6, 0.8).
    const engine::Vector3 r = (d - n * (2 * engine::Vector3::Dot(n, d))).Normalized();
    rb->AddForce(r * bounceForce);
}

}  // namespace game
