#pragma once
// Base of UI elements that draw (Image, Text). A graphic draws within its object's RectTransform
// and, while raycastTarget is set, is what the pointer hits.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine {

class Canvas;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied into color while drawing; set by a button to show its pressed or disabled state.
    Color stateTint = Color::white();

    // The root canvas that draws this graphic, or null.
    Canvas* canvas() const;

    // Appends the triangles for `local` (the element's rectangle) mapped by `toScreen`, with
    // `alpha` from the groups above. Must not change game state.
    virtual void Populate(DrawList& list, const UiMatrix& toScreen, const Rect& local, float alpha) = 0;

protected:
    Color DrawColor(float alpha) const {
        return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                color.a * stateTint.a * alpha};
    }
    // A rectangle of the element's space as a quad with texture coordinates u0..u1, v0..v1
    // (v down, texture space).
    static void AddRect(DrawList& list, const Texture* texture, const UiMatrix& toScreen, const Rect& r,
                        Color c, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
};

}  // namespace engine
