#pragma once
// The first screen of the menu: to the level grid, or straight into the last unlocked level.
// Starts the menu music before its first frame.
#include "src/ui/abstract_screen.hpp"

namespace game {

class PlayerProgression;

class TapToStartUI : public AbstractScreen {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // On a desktop, Escape here leaves the game, as the back key does at a phone app's root.
    void Update() override;

    void GoToLevelSelection();
    void GoToCurrentLevel();

    PlayerProgression* playerProgression = nullptr;

private:
    long shownFrame = -1;
    long hiddenFrame = -1;
};

}  // namespace game
