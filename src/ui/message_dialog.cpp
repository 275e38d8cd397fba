/*
 * Builds a modal dialog and shows or hides it by switching its root object. The MessageDialog
 * component sits on that root, beside the dimming picture, so the backdrop, panel and buttons come
 * and go together. Each button runs its own action and then, if asked to, hides the dialog.
 */
#include "src/ui/message_dialog.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/ui_factory.hpp"

namespace game {

namespace {
constexpr engine::Color INK{0.25f, 0.12f, 0.2f, 1};
constexpr engine::Color DIM{0.05f, 0.03f, 0.1f, 0.55f};
constexpr engine::Vector2 PANEL{920, 620};
}  // namespace

void MessageDialog::Show() {
    gameObject().SetActive(true);
}

void MessageDialog::Hide() {
    gameObject().SetActive(false);
}

// Also false when a parent is inactive, even if Show was called and Hide was not.
bool MessageDialog::IsShowing() const {
    return gameObject().activeInHierarchy();
}

MessageDialog* BuildMessageDialog(engine::GameObject* parent, const std::string& name,
                                  const std::string& title, const std::string& message,
                                  std::vector<DialogButton> buttons, PicturesOnDemand* panelLater) {
    engine::GameObject* root = ui::Fill(parent, name);
    ui::Picture(root, {}, DIM, true);  // the screen under it takes no touch while it shows
    auto* dialog = root->AddComponent<MessageDialog>();
    engine::GameObject* panel = ui::Element(root, name + "Panel", ui::CENTER, {0, 0}, PANEL);
    if (panelLater)
        ui::PictureLater(panel, "ui_panel_plain_short", *panelLater);
    else
        ui::Picture(panel, "ui_panel_plain_short");
    engine::Text* heading = ui::Label(panel, name + "Title", title, 60, ui::TOP, {0, -185}, {800, 90}, INK);
    heading->fontStyle = engine::FontStyle::Bold;
    dialog->message = ui::Label(panel, name + "Text", message, 36, ui::CENTER, {0, 10}, {800, 150}, INK);
    const float width = buttons.size() > 1 ? 340.0f : 400.0f;
    const float step = 380.0f;
    // Centres the row of buttons: two stand at -190 and 190, each 340 wide with a gap of 40, and a
    // single one stands at 0, 400 wide. Three would reach 550 from the middle, past the panel's
    // half width of 460.
    float x = -step * 0.5f * static_cast<float>(buttons.size() - 1);
    for (DialogButton& b : buttons) {
        // Takes its own copies, as the buttons vector is gone once this function returns. An empty
        // onClick is skipped, since calling an empty std::function throws.
        auto action = [dialog, onClick = std::move(b.onClick), closes = b.closes] {
            if (onClick) onClick();
            if (closes) dialog->Hide();  // the dialog lives as long as its buttons
        };
        ui::Button(panel, b.name, b.secondary ? "ui_button_wide_alt" : "ui_button_wide", ui::BOTTOM, {x, 120},
                   {width, 140}, std::move(action), b.label);
        x += step;
    }
    root->SetActive(false);
    return dialog;
}

}  // namespace game
