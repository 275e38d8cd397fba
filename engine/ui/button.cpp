/*
 * Turns pointer events into clicks and a matching tint. EventSystem calls the pointer handlers,
 * which track `pressed_` and raise onClick.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_group.hpp"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    listeners_.push_back(onClick.Add(std::move(listener)));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
    // Also drops listeners added to onClick directly.
    onClick.Clear();
}

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(*this);
}

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Asked again here, as the button may have been switched off since the press.
    if (IsInteractable()) onClick.Raise();
}

void Button::Update() {
    // Interactability can change through a group above without any call to this button.
    ApplyTint();
}

void Button::OnDisable() {
    // A disabled button gets no OnPointerUp, so the press would otherwise stick.
    pressed_ = false;
    ApplyTint();
}

void Button::ApplyTint() {
    if (Graphic* g = targetGraphic.get())
        g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
