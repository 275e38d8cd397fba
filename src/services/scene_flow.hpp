#pragma once
// What the outside-world services ask of the screens and scene flow, which live floors above them
// (ui, scenes) and implement these. Found at call time through Implementer, as a singleton would be.
#include <functional>

namespace game {

// The busy overlay over the menus while an advert or a sign-in is pending.
class IMiniLoading {
public:
    virtual void ShowMiniLoading() = 0;
    virtual void HideMiniLoading() = 0;

protected:
    ~IMiniLoading() = default;
};

// The full loading screen between scenes.
class ILoadingScreen {
public:
    virtual void HideLoadingScreen(std::function<void()> actionOnFadeFinished) = 0;

protected:
    ~ILoadingScreen() = default;
};

// Leaves the consent scene for the main menu once the player has answered.
class IConsentExit {
public:
    virtual void GoToMainMenuFromCOPPA() = 0;

protected:
    ~IConsentExit() = default;
};

}  // namespace game
