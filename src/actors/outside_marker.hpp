#pragma once
// Marker shown at the top of the screen while a heart is above it.
#include "engine/core/component.hpp"

namespace game {

class OutsideMarker : public engine::Component {};

}  // namespace game
