#pragma once
// Base of the game's own touch targets that decide for themselves whether a touch counts.
#include "engine/core/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace game {

class ClickableElementUI : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEventData&) override { OnClick(); }
    virtual void OnClick() = 0;

    bool interactable = true;
};

}  // namespace game
