#pragma once
// The gameplay HUD. Until the win screen exists, a win simply moves on to the next level.
#include "src/ui/abstract_screen.hpp"

namespace game {

class GameplayUI : public AbstractScreen {
public:
    virtual void Win(int starsCollected);
    virtual void BackToLevelsSelection() { returnedToMenu = true; }

    bool advanceOnWin = true;  // off in tests that drive the next level themselves
    int shownWinStars = -1;
    bool returnedToMenu = false;
};

class TopBarUI : public AbstractScreen {};

}  // namespace game
