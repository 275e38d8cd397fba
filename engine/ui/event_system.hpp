#pragma once
// The UI's pointer input: answers whether the pointer is over UI and delivers pointer down, up,
// drag and click to the handlers under the pointer (pointer_handlers.hpp). Only canvases that
// are shown and have an enabled GraphicRaycaster take part; among them the one drawn last wins.
// Works on the engine's primary pointer, in its Update.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Graphic;
class GameObject;

class EventSystem : public Component {
public:
    // The topmost raycast-target graphic under `screen` (reference pixels) on any canvas.
    Graphic* Raycast(Vector2 screen) const;
    // At the pointer's current position.
    bool IsPointerOverGameObject() const;
    // The first active event system, or null.
    static EventSystem* current();

    void Update() override;
    void OnDisable() override;

private:
    template <class Handler>
    static Component* FindHandler(Graphic* hit);

    Ref<Component> pressedDown_;   // implements IPointerUpHandler, if any
    Ref<Component> pressedClick_;  // implements IPointerClickHandler, if any
    Ref<Component> pressedDrag_;   // implements IDragHandler, if any
    bool pressed_ = false;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
};

}  // namespace engine
