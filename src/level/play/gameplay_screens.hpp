#pragma once
// What the game controller asks of the screens around play. They live a floor above (ui) and
// implement these; the controller holds them by interface.
#include <functional>
#include <string>

namespace game {

class IGameplayScreen {
public:
    virtual void ShowLevelTip(const std::string& tip) = 0;
    virtual void Win(int starsCollected) = 0;
    virtual void ShowEndScreen() = 0;
    virtual void BackToLevelsSelection() = 0;

protected:
    ~IGameplayScreen() = default;
};

class ITopBar {
public:
    virtual void SetInteractable(bool interactable) = 0;
    virtual bool IsInteractable() const = 0;

protected:
    ~ITopBar() = default;
};

// The device's back action (the Escape key on desktop).
class IBackAction {
public:
    virtual void AddAction(std::function<void()> action) = 0;

protected:
    ~IBackAction() = default;
};

}  // namespace game
