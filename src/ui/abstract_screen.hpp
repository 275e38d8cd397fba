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
class PicturesOnDemand;

class AbstractScreen : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void Init() {}

    void SetInteractable(bool interactable);
    void BackToLastInteractable();
    bool IsInteractable() const;

    // The pictures the screen loads only when it is about to be needed (none: always ready).
    void RequestPictures();
    bool PicturesReady() const;
    void WaitForPictures();
    PicturesOnDemand& PicturesLater();  // made on first use, on the screen's object

    engine::Ref<ScreensController> screensController;
    engine::Ref<engine::GraphicRaycaster> graphicRayCaster;
    bool lastInteractable = true;

private:
    engine::Ref<PicturesOnDemand> picturesLater_;
};

}  // namespace game
