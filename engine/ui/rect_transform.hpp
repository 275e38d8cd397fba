#pragma once
// Layout of a UI element inside its parent's rectangle, in reference pixels (1080 × 1920,
// origin bottom-left): anchors are fractions of the parent rectangle,
// the pivot is a fraction of this one, anchoredPosition moves the pivot from its anchor point,
// and sizeDelta is the size beyond the anchors' span. The object's Transform adds its
// localPosition (reference pixels), z rotation and scale about the pivot, so UI can be animated
// with the same calls as the world.
// An element whose parent has no RectTransform lays out against the whole screen.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A 2D affine map: (x, y) → (a x + c y + tx, b x + d y + ty).
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    UiMatrix operator*(const UiMatrix& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // False when the map is singular (a zero scale), which hides the element from raycasts.
    bool Inverse(UiMatrix& out) const;
};

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};

    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // This element's rectangle in its own space (the pivot at the origin).
    Rect rect() const;
    // From this element's space to the screen, through every parent.
    UiMatrix localToScreen() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 corners[4]) const;

    // The rectangle and map of the screen itself, for elements without a parent rectangle.
    static Rect ScreenRect();

    // This element laid out in a parent already laid out (parentRect in the parent's space):
    // lets a walk down the hierarchy lay out each element once.
    void LayoutIn(const Rect& parentRect, const UiMatrix& parentToScreen, Rect& local,
                  UiMatrix& toScreen) const;

private:
    void Layout(Rect& local, UiMatrix& toScreen) const;
};

}  // namespace engine
