/*
 * Keeps the lit flag and the icon's sprite in step; the flag changes even when no image is set.
 */
#include "src/ui/star_ui.hpp"

#include "engine/ui/image.hpp"

namespace game {

void StarUI::TurnOn() {
    on = true;
    if (engine::Image* image = spStar.get()) image->sprite = spriteFilledStar;
}

void StarUI::TurnOff() {
    on = false;
    if (engine::Image* image = spStar.get()) image->sprite = spriteBlackStar;
}

}  // namespace game
