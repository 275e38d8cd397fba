/*
 * Holds one replaceable action behind the buttonEnabled flag. The flag starts false, so the button
 * ignores clicks until SetButtonAction or Enable is called; the icon, background and label are
 * optional, and the setters skip an absent one.
 */
#include "src/ui/custom_button_action.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/ui/button_click_sound.hpp"

namespace game {

void CustomButtonAction::SetButtonAction(std::function<void()> action) {
    buttonAction = std::move(action);
    // Set directly, so the background keeps its current tint; Enable changes both.
    buttonEnabled = true;
}

// An enabled button with an empty action still makes the click sound, which otherwise follows the
// action.
void CustomButtonAction::OnPointerClick(const engine::PointerEventData&) {
    if (!buttonEnabled) return;
    if (buttonAction) buttonAction();
    PlayButtonClick();
}

void CustomButtonAction::Enable() {
    if (engine::Image* bg = spBackground.get()) bg->color = enabledColor;
    buttonEnabled = true;
}

void CustomButtonAction::Disable() {
    if (engine::Image* bg = spBackground.get()) bg->color = disabledColor;
    buttonEnabled = false;
}

void CustomButtonAction::Show() {
    gameObject().SetActive(true);
}
void CustomButtonAction::Hide() {
    gameObject().SetActive(false);
}

void CustomButtonAction::SetText(const std::string& text) {
    if (engine::Text* label = lbButtonText.get()) label->text = text;
}

void CustomButtonAction::SetButtonIcon(const engine::Sprite& icon) {
    if (engine::Image* image = spIcon.get()) image->sprite = icon;
}

}  // namespace game
