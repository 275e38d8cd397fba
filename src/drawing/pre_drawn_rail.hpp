#pragma once
// The authored shape of a rail the level designer placed, and its reader.
#include <vector>

#include "src/common/geometry.hpp"

namespace engine {
class JsonField;
}

namespace game {

struct PreDrawnRail {
    // Pre-drawn rails get no gap filling: their authored points lie at most this far apart.
    static constexpr float MAX_POINT_GAP = 0.15f;

    std::vector<Vector3> points;  // centre line, world coordinates in z = 0, in drawing order
    bool gameplayLine = true;     // false: the rail never fades
    float width = 0.09f;          // half-width of the ribbon, world units (as drawn rails)
};

// A plain list of points, or an object with `points`, `gameplayLine` and `width`.
PreDrawnRail ReadPreDrawnRail(const engine::JsonField& f);

}  // namespace game
