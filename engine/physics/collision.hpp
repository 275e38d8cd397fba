#pragma once
// What a component learns about a contact in OnCollisionEnter/Stay/Exit. Valid only during the
// callback: it points at live objects but owns none of them.
#include <array>

#include "engine/core/math.hpp"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;         // world position, z = 0
    Vector3 normal;        // unit, from the other object towards the receiving one
    float separation = 0;  // negative while overlapping
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    static constexpr int MAX_CONTACT_POINTS = 8;

    Collider* collider = nullptr;  // the other collider
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's body, null for static geometry
    // Velocity of the other body relative to the receiving one (at impact for Enter).
    Vector3 relativeVelocity;
    // Touching points of every touching piece of the pair, closest (least separated) first; none on Exit.
    int contactCount = 0;
    std::array<ContactPoint, MAX_CONTACT_POINTS> contacts{};

    // A zero point past contactCount, never out of bounds.
    const ContactPoint& GetContact(int index) const {
        static const ContactPoint none{};
        return index >= 0 && index < contactCount ? contacts[static_cast<size_t>(index)] : none;
    }
};

}  // namespace engine
