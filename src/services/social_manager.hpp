#pragma once
// What the rest of the game calls for the leaderboard: it signs the player in on demand, under
// the mini-loading overlay while sign-in runs, and defers the requested action until sign-in
// succeeds. The singleton may be absent (before consent, in tools); callers skip it then.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/progression/outside_services.hpp"

namespace game {

class GamesServices;
class PlayerConfigModule;

class SocialManager : public engine::Component, public ISocialSignIn {
public:
    // Configured.
    PlayerConfigModule* playerConfigModule = nullptr;
    engine::Ref<GamesServices> gamesServices;

    // Leaderboard to open once a pending sign-in succeeds; empty otherwise.
    std::string leaderboardIDAfterLogin;

    // Starts the layer; a player who has posted a score before is signed in silently.
    void Init() override;
    virtual void Login(std::function<void()> onLoginSuccessCallback);
    virtual void UploadScore(int64_t score, const std::string& leaderboardID,
                             std::function<void()> actionAfterReportScore);
    virtual void ReportScoreAndShowLeaderboard(int64_t score, const std::string& leaderboardID);
    virtual void ShowLeaderboard(const std::string& leaderboardID);
    void ShowLeaderboardAfterLogin();
    virtual void ShowLeaderboards();
    bool IsSignedIn() const;
    // Escape closes the games service's dialog or topmost screen before anything else.
    bool CloseTopmostScreen();

private:
    void SignIn(std::function<void()> onLoginSuccessCallback, bool silent);
};

}  // namespace game
