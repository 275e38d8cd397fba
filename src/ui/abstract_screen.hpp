#pragma once
// Base of every full-screen UI screen: shown and hidden by the screens controller, and taking
// touches while its canvas's raycaster is enabled. SetInteractable remembers the previous state,
// so an overlay that switches every screen off can restore each one exactly.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GraphicRaycaster;
}

namespace game {

class ScreensController;

class AbstractScreen : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void Init() {}

    void SetInteractable(bool interactable);
    void BackToLastInteractable();
    bool IsInteractable() const;

    engine::Ref<ScreensController> screensController;
    engine::Ref<engine::GraphicRaycaster> graphicRayCaster;
    bool lastInteractable = true;
};

}  // namespace game
