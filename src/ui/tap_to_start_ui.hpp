#pragma once
// The first screen of the menu: to the level grid, or straight into the last unlocked level.
// Starts the menu music before its first frame. The attract display behind it runs only while the
// screen shows, so its hearts and rails never share the physics with a level.
#include "engine/core/object.hpp"
#include "src/ui/abstract_screen.hpp"

namespace game {

class PlayerProgression;
class TapToStartController;
class MessageDialog;

class TapToStartUI : public AbstractScreen {
public:
    void Show() override;
    void Hide() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // On a desktop, Escape here asks "Quit?" before the game closes (a back key pressed a few
    // times too often must not end the game); Escape again, or No, keeps playing.
    void Update() override;

    void GoToLevelSelection();
    void GoToCurrentLevel();

    PlayerProgression* playerProgression = nullptr;
    engine::Ref<TapToStartController> attractDisplay;
    engine::Ref<MessageDialog> quitDialog;

private:
    long shownFrame = -1;
    long hiddenFrame = -1;
};

}  // namespace game
