#pragma once
// Screen-space drawing that is not seen through a camera's projection (UI canvases). An overlay
// is a Component that also implements this interface; the render system finds it while it is
// active and enabled.
#include "engine/render/draw_list.hpp"

namespace engine {

class Camera;

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    // Null: drawn after every camera. Otherwise drawn right after that camera's renderers, and
    // not at all while that camera is off.
    virtual const Camera* overlayCamera() const = 0;
    // Overlays of the same camera (or of none) draw in increasing order.
    virtual int overlaySortingOrder() const = 0;
    virtual void DrawOverlay(DrawList& list) = 0;
};

}  // namespace engine
