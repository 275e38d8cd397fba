/*
 * Finds the outermost canvas above a graphic, and turns a rectangle in the element's space into
 * one textured quad on a draw list.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas: with nested canvases the one nearest the root
    // wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

void Graphic::AddRect(DrawList& list, const Texture* texture, const UiMatrix& toScreen, const Rect& r,
                      Color c, float u0, float v0, float u1, float v1) {
    // y grows upward but v grows downward, so the bottom corners take v1.
    const DrawVertex bl{toScreen.Apply({r.x, r.y}), c, {u0, v1}};
    const DrawVertex br{toScreen.Apply({r.x + r.width, r.y}), c, {u1, v1}};
    const DrawVertex tr{toScreen.Apply({r.x + r.width, r.y + r.height}), c, {u1, v0}};
    const DrawVertex tl{toScreen.Apply({r.x, r.y + r.height}), c, {u0, v0}};
    list.AddQuad(texture, bl, br, tr, tl);
}

}  // namespace engine
