/*
 * Computes where a UI element lies: a rectangle in its own space, with the pivot at the origin,
 * and an affine map from that space to the screen. Layout climbs the parents first and then places
 * each element with LayoutIn on the way back down. The public queries each run that climb afresh
 * and store nothing, so a change to an anchor or a parent shows in the next call.
 */
#include "engine/ui/rect_transform.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/transform.hpp"

namespace engine {

bool UiMatrix::Inverse(UiMatrix& out) const {
    const float det = a * d - b * c;
    // A near-zero determinant would make the division below blow up; out is left untouched in that
    // case.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the inverse terms just written, so out must be a different object from this one.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Rect RectTransform::ScreenRect() {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With margins 10, 20, 30, 40 in a parent 100 wide, sizeDelta.x is -40 and the offset -10: the
    // width is 60 and the pivot sits at 40, so the element spans 10 to 70.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::Layout(Rect& local, UiMatrix& toScreen) const {
    Rect parentRect = ScreenRect();
    UiMatrix parentToScreen;  // the screen: identity
    // The climb ends at the first parent without a RectTransform, even if one further up has it.
    if (const Transform* p = transform().parent())
        if (const RectTransform* prt = p->gameObject().GetComponent<RectTransform>())
            prt->Layout(parentRect, parentToScreen);
    LayoutIn(parentRect, parentToScreen, local, toScreen);
}

void RectTransform::LayoutIn(const Rect& parentRect, const UiMatrix& parentToScreen, Rect& local,
                             UiMatrix& toScreen) const {
    const float ax0 = parentRect.x + parentRect.width * anchorMin.x,
                ay0 = parentRect.y + parentRect.height * anchorMin.y;
    const float ax1 = parentRect.x + parentRect.width * anchorMax.x,
                ay1 = parentRect.y + parentRect.height * anchorMax.y;
    // When both anchors coincide the span is zero and sizeDelta is the size itself.
    const float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
    const Transform& t = transform();
    const float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x + t.localPosition.x;
    const float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y + t.localPosition.y;
    local = {-pivot.x * w, -pivot.y * h, w, h};

    const float r = t.localEulerAngles.z * DEG_TO_RAD, cs = std::cos(r), sn = std::sin(r);
    // Scale applies first, then rotation, then the move to the pivot's place in the parent; the
    // local rectangle is built around the pivot, so both turn about it.
    const UiMatrix toParent{
        cs * t.localScale.x, sn * t.localScale.x, -sn * t.localScale.y, cs * t.localScale.y, px, py};
    toScreen = parentToScreen * toParent;
}

Rect RectTransform::rect() const {
    Rect r;
    UiMatrix m;
    Layout(r, m);
    return r;
}

UiMatrix RectTransform::localToScreen() const {
    Rect r;
    UiMatrix m;
    Layout(r, m);
    return m;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Rect r;
    UiMatrix m, inv;
    Layout(r, m);
    return m.Inverse(inv) && r.Contains(inv.Apply(screen));
}

void RectTransform::GetWorldCorners(Vector2 corners[4]) const {
    Rect r;
    UiMatrix m;
    Layout(r, m);
    corners[0] = m.Apply({r.x, r.y});
    corners[1] = m.Apply({r.x, r.y + r.height});
    corners[2] = m.Apply({r.x + r.width, r.y + r.height});
    corners[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace engine
