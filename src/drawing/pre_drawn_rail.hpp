#pragma once
// The authored shape of a rail the level designer placed.
#include <vector>

#include "src/common/geometry.hpp"

namespace game {

struct PreDrawnRail {
    std::vector<Vector3> points;  // centre line, world coordinates in z = 0, in drawing order
    bool gameplayLine = true;     // false: the rail never fades
    float width = 0.09f;          // half-width of the ribbon, world units (as drawn rails)
};

}  // namespace game
