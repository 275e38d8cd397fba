#pragma once
// The gameplay HUD. Until the win screen and the menus exist, a win simply moves on to the next
// level, and going back from a level (the back key) leaves the game, as backing out of a phone
// game's first screen does; progress is saved on the way out.
#include "src/ui/abstract_screen.hpp"

namespace game {

class GameplayUI : public AbstractScreen {
public:
    virtual void Win(int starsCollected);
    virtual void BackToLevelsSelection();

    bool advanceOnWin = true;  // off in tests that drive the next level themselves
    int shownWinStars = -1;
    bool returnedToMenu = false;
};

class TopBarUI : public AbstractScreen {};

}  // namespace game
