#pragma once
// Lets the pointer hit the graphics of the canvas on the same object. Disabling it makes the
// whole canvas let the pointer through (a screen that does not take touches).
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public Component {
public:
    // The topmost raycast-target graphic under `screen` (reference pixels), or null. A graphic
    // counts when it is active, its rectangle contains the point and no group above it lets the
    // pointer through; a fully transparent graphic still counts (alpha never decides a hit).
    Graphic* Raycast(Vector2 screen) const;
    Canvas* canvas() const;
};

}  // namespace engine
