/*
 * Pairs a lit flag with the image that shows it.
 */
#pragma once
// One star icon: unlit or lit.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Image;
}

namespace game {

class StarUI : public engine::Component {
public:
    void TurnOn();
    void TurnOff();
    bool isOn() const { return on; }

    engine::Sprite spriteBlackStar;
    engine::Sprite spriteFilledStar;
    engine::Ref<engine::Image> spStar;

private:
    // Nothing is drawn for this starting value; the image changes only on TurnOn or TurnOff.
    bool on = false;
};

}  // namespace game
