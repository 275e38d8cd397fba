#pragma once
// A clickable element: raises onClick when the pointer goes down and up over it while it is
// interactable. Its target graphic (by default the graphic on its own object) shows the normal,
// pressed and disabled tints.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {

class Graphic;

class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // A listener that lives as long as the button (what scene set-up wires).
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // interactable, and no group above it switches interaction off.
    bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerClick(const PointerEventData& e) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplyTint();
    std::vector<Connection> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
