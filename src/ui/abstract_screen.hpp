#pragma once
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace game {

// Base of every full-screen UI screen.
class AbstractScreen : public engine::Component {
public:
    virtual void Init() {}
    virtual void Show() { gameObject().SetActive(true); }
    virtual void Hide() { gameObject().SetActive(false); }
    virtual void SetInteractable(bool value) { interactable = value; }
    bool interactable = true;
};

}  // namespace game
