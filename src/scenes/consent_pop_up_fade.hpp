#pragma once
// Fades the consent pop-up in as one picture once the loading screen has gone, so that no logo of
// either scene shows through its panel during the loading screen's fade-out. The pop-up takes
// touches from the moment it is shown (a player may answer at once); it is seen once the fade
// starts.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class ConsentPopUpFade : public engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.3f;

    void Update() override;

    engine::Ref<engine::CanvasGroup> group;  // the pop-up canvas's, faded as one picture
    engine::Ref<engine::GameObject> popUp;   // shown by the consent controller
};

}  // namespace game
