#include "src/level/developer/debug_slider_parameter.hpp"

#include <cstdio>
#include <cstdlib>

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
    // The fewest digits that read back as the same float (what to_chars gives, where it has floats).
    char buffer[32];
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (digits >= 9 || std::strtof(buffer, nullptr) == value) return buffer;
    }
}

}  // namespace game
