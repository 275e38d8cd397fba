#pragma once
// What the event system calls on UI components. The handler is the first component implementing
// the interface on the object under the pointer or on one of its parents.
#include "engine/core/math.hpp"

namespace engine {

struct PointerEventData {
    Vector2 position;       // reference pixels, origin bottom-left
    Vector2 pressPosition;  // where the pointer went down
    Vector2 delta;          // movement since the last event
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

// Called when the pointer goes up over the same handler it went down on.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

// Called on the pressed handler each frame the held pointer moves.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
