#include "src/ui/win_screen_ui.hpp"

#include "engine/core/game_object.hpp"
#include "src/ui/star_ui.hpp"

namespace game {

void WinScreenUI::Show(int starsCollected) {
    stars = starsCollected;
    gameObject().SetActive(true);
    for (size_t i = 0; i < starsUI.size(); ++i)
        if (StarUI* star = starsUI[i].get()) {
            if (static_cast<int>(i) < starsCollected)
                star->TurnOn();
            else
                star->TurnOff();
        }
}

void WinScreenUI::Hide() {
    gameObject().SetActive(false);
}

}  // namespace game
