#pragma once
// A value picked along a track: pressing or dragging the pointer
// over it sets the value from the pointer's place along the track (no offset is kept when the
// press lands on the handle). The value stays within minValue..maxValue (rounded to the nearest
// whole number with wholeNumbers) and onValueChanged is raised once for every change, never for
// setting the value it already has nor for SetValueWithoutNotify.
//
// Layout: fillRect spans the track from its start to the value and handleRect sits at the value,
// both by their anchors, so they belong to a child that covers the track (the handle's parent
// when there is a handle, else the fill's; the slider's own rectangle without either). Their
// other layout fields are left as set up: a zero sizeDelta on the fill makes it fill exactly.
// The pointer only moves it while it is interactable and no group above it switches that off.
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class RectTransform;

class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const;
    void SetValue(float v);  // raises onValueChanged when the value changes
    void SetValueWithoutNotify(float v);
    // The value as a fraction 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEnable() override;
    void Update() override;  // keeps the layout right when the range is changed

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);
    const RectTransform* Track() const;

    float value_ = 0;
};

}  // namespace engine
