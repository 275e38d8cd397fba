#pragma once
// A plain touch target with one action, an icon, a background and a label. Disabled, it swallows
// the click silently.
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class CustomButtonAction : public engine::Component, public engine::IPointerClickHandler {
public:
    void SetButtonAction(std::function<void()> action);
    void Enable();
    void Disable();
    void Show();
    void Hide();
    void SetText(const std::string& text);
    void SetButtonIcon(const engine::Sprite& icon);

    void OnPointerClick(const engine::PointerEventData& e) override;

    std::function<void()> buttonAction;
    bool buttonEnabled = false;
    engine::Ref<engine::Image> spIcon;
    engine::Ref<engine::Image> spBackground;
    engine::Ref<engine::Text> lbButtonText;
    engine::Color enabledColor = engine::Color::white();
    engine::Color disabledColor = engine::Color::white();
};

}  // namespace game
