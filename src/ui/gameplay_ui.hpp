#pragma once
// The gameplay HUD: win screen and the way back to the menu.
#include "src/ui/abstract_screen.hpp"

namespace game {

class GameplayUI : public AbstractScreen {
public:
    virtual void Win(int starsCollected) { shownWinStars = starsCollected; }
    virtual void BackToLevelsSelection() { returnedToMenu = true; }
    int shownWinStars = -1;
    bool returnedToMenu = false;
};

class TopBarUI : public AbstractScreen {};

}  // namespace game
