/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and the handle.
 * Pointer events are mapped into the track's space, turned into a fraction and passed through
 * SetNormalizedValue and SetValue to Set, the one place that stores the value and raises the
 * event. Update reapplies the anchors, so a range or direction edited directly shows without a
 * setter call.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_group.hpp"

namespace engine {

namespace {
bool IsVertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool IsReversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

float Slider::ClampValue(float v) const {
    // The limits are sorted because minValue may be the larger one.
    const float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::value() const {
    // Clamped again on reading, since the range may have changed after value_ was stored.
    return ClampValue(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Also holds for a reversed range: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n));
}

bool Slider::IsInteractable() const {
    return interactable && GroupsAllowInteraction(*this);
}

void Slider::Set(float v, bool notify) {
    // NaN would pass into the stored value and the anchors, so it is dropped.
    if (std::isnan(v)) return;
    const float next = ClampValue(v);
    // Compared with the clamped value, not value_: if 8 is stored and maxValue drops to 5, setting
    // 5 raises nothing.
    const bool changed = next != value();
    // Stored and shown before the event, so a listener that reads the slider sees the new value.
    value_ = next;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Raise(next);
}

const RectTransform* Slider::Track() const {
    if (const RectTransform* h = handleRect.get())
        if (const Transform* p = h->transform().parent())
            if (const auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt;
    if (const RectTransform* f = fillRect.get())
        if (const Transform* p = f->transform().parent())
            if (const auto* rt = p->gameObject().GetComponent<RectTransform>()) return rt;
    return GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = IsVertical(direction) ? 1 : 0;
    const bool reversed = IsReversed(direction);
    auto setAxis = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.get()) {
        // The axis across the slider keeps its full 0..1 span; only the one along it is changed.
        Vector2 lo{0, 0}, hi{1, 1};
        // Reversed, 0.25 fills from 0.75 to 1.
        if (reversed)
            setAxis(lo, 1 - n);
        else
            setAxis(hi, n);
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        const float at = reversed ? 1 - n : n;
        setAxis(lo, at);
        // Equal anchors leave no span along the track, so the handle's length there comes from its
        // sizeDelta alone.
        setAxis(hi, at);
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::SetFromPointer(Vector2 screen) {
    const RectTransform* track = Track();
    if (!track || !IsInteractable()) return;
    UiMatrix inv;
    // A track scaled to zero has no inverse, and the value stays as it is.
    if (!track->localToScreen().Inverse(inv)) return;
    const Rect r = track->rect();
    const Vector2 p = inv.Apply(screen);
    const float along = IsVertical(direction) ? (r.height > 0 ? (p.y - r.y) / r.height : 0)
                                              : (r.width > 0 ? (p.x - r.x) / r.width : 0);
    // A pointer dragged past either end gives a fraction outside 0..1, which SetNormalizedValue
    // clamps to that end.
    SetNormalizedValue(IsReversed(direction) ? 1 - along : along);
}

void Slider::OnPointerDown(const PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

void Slider::Update() {
    UpdateVisuals();
}

}  // namespace engine
