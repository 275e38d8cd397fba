#include "src/level/developer/debug_slider_parameter.hpp"

#include <charconv>

#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

void DEBUG_SliderParameter::Init(float value) {
    if (engine::Slider* s = sld.get()) s->SetValue(value);
}

float DEBUG_SliderParameter::GetValue() const {
    const engine::Slider* s = sld.get();
    return s ? s->value() : 0;
}

void DEBUG_SliderParameter::UpdateGUI() {
    engine::Text* label = lbValue.get();
    if (!label) return;
    std::string text = FormatValue(GetValue());
    if (label->text != text) label->text = std::move(text);
}

std::string DEBUG_SliderParameter::FormatValue(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace game
