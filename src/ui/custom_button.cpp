/*
 * Lets its own buttonEnabled flag decide whether a click reaches the toolkit button. Enable and
 * Disable set that flag even when there is no background to tint.
 */
#include "src/ui/custom_button.hpp"

#include "engine/ui/image.hpp"
#include "src/ui/button_click_sound.hpp"

namespace game {

void CustomButton::OnPointerClick(const engine::PointerEventData& e) {
    if (buttonEnabled) engine::Button::OnPointerClick(e);
    PlayButtonClick();
}

void CustomButton::Enable() {
    if (engine::Image* bg = spBackground.get()) bg->color = enabledColor;
    buttonEnabled = true;
}

void CustomButton::Disable() {
    if (engine::Image* bg = spBackground.get()) bg->color = disabledColor;
    buttonEnabled = false;
}

}  // namespace game
