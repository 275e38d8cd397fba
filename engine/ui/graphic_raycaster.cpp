/*
 * Hit-tests a screen point against one canvas by walking its graphics and keeping the last match.
 */
#include "engine/ui/graphic_raycaster.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Graphic* GraphicRaycaster::Raycast(Vector2 screen) const {
    const Canvas* c = canvas();
    if (!isActiveAndEnabled() || !c || !c->isShown()) return nullptr;
    Graphic* top = nullptr;
    c->ForEachGraphic([&](Graphic& g, const Rect& local, const UiMatrix& toScreen, float, bool blocks) {
        if (!g.raycastTarget || !blocks) return;
        UiMatrix inv;
        // The point is mapped back into the element's space, so rotated and scaled elements are
        // tested exactly; a singular map can't be hit.
        if (toScreen.Inverse(inv) && local.Contains(inv.Apply(screen))) top = &g;  // later draws on top
    });
    return top;
}

}  // namespace engine
