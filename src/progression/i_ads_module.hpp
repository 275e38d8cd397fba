#pragma once
// What the data manager needs of the advertising module (itself a save-backed Module, listed in
// the data manager's modules for its saved timer).
#include <functional>

namespace game {

class IAdsModule {
public:
    virtual ~IAdsModule() = default;
    // `onShowingAd` runs whenever an advert is put on screen.
    virtual void RegisterToOnShowingAd(std::function<void()> onShowingAd) = 0;
    // Starts the mediation service; only after consent.
    virtual void InitAdsServices() = 0;
    // Seconds that count towards the interstitial interval (the time manager's frame time and the
    // time spent away).
    virtual void AddTime(float deltaTime) = 0;
};

}  // namespace game
