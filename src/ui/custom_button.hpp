#pragma once
// The toolkit button with the game's click sound, which plays even when the button is disabled
// (a dead button still answers the finger), and an enabled/disabled tint of its background.
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"

namespace engine {
class Image;
}

namespace game {

class CustomButton : public engine::Button {
public:
    void Enable();
    void Disable();

    void Start() override { buttonEnabled = true; }
    void OnPointerClick(const engine::PointerEventData& e) override;

    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor = engine::Color::white();
    bool buttonEnabled = true;
    engine::Ref<engine::Image> spBackground;
};

}  // namespace game
