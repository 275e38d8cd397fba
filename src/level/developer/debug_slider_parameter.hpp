#pragma once
// One row of the tuning screen: a slider (its range set where the screen is laid out) and the
// label that shows its value.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class DEBUG_SliderParameter : public engine::Component {
public:
    void Init(float value);
    float GetValue() const;
    // The label shows the value as the shortest text that reads back as the same float.
    void UpdateGUI();

    static std::string FormatValue(float value);

    engine::Ref<engine::Slider> sld;
    engine::Ref<engine::Text> lbValue;
};

}  // namespace game
