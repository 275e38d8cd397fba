#pragma once
// Points and directions are 3-vectors of float32 in world units (gameplay lies in z = 0, forward
// points into the screen); colours are RGBA floats in 0..1; durations are float seconds.
#include "engine/core/math.hpp"

namespace game {

using Vector2 = engine::Vector2;
using Vector3 = engine::Vector3;
using Color = engine::Color;

}  // namespace game
