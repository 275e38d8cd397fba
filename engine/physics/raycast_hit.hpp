#pragma once
// The closest hit of Physics::Raycast.
#include "engine/core/math.hpp"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;  // unit, facing the ray
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, null for static geometry
    Transform* transform() const;
};

}  // namespace engine
