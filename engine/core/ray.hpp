#pragma once
// A half-line in world space, as cameras cast through screen points and physics queries take.
#include "engine/core/math.hpp"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
