#pragma once
// What the save and its modules tell the outside-world services: consent opens the banner,
// analytics and the leaderboard layer; progress is logged. The services, a floor above,
// implement these; absent (before consent, in tools), nothing is told.
#include <cstdint>

namespace game {

class IProgressAnalytics {
public:
    // Creates the analytics back end once the player has consented.
    virtual void Init() = 0;
    virtual void LogLevelPassed(int32_t levelNumber, int32_t levelStars, int32_t totalStars) = 0;
    virtual void LogLoggedPlayGames() = 0;

protected:
    ~IProgressAnalytics() = default;
};

class IBannerAds {
public:
    virtual void ShowBanner() = 0;

protected:
    ~IBannerAds() = default;
};

class ISocialSignIn {
public:
    // Starts the leaderboard layer once the player has consented.
    virtual void Init() = 0;

protected:
    ~ISocialSignIn() = default;
};

}  // namespace game
