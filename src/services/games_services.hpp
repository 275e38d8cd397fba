#pragma once
// The thin layer over the local games-service provider (engine/sdk): it remembers the callbacks
// of the sign-in and score report in flight and answers them when the provider reports back.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class LocalGamesService;
}

namespace game {

class PlayerConfigModule;

class GamesServices : public engine::Component {
public:
    // Configured.
    PlayerConfigModule* playerConfigModule = nullptr;  // outlives the layer
    engine::Ref<engine::LocalGamesService> gamesService;
    std::string starsLeaderboardID;  // the one leaderboard the service lists
    std::string starsLeaderboardTitle = "Stars";
    // The friendly words the sign-in dialog's suggested nicknames are made of, in the content folder.
    static constexpr const char* NICKNAME_WORDS = "names/nickname_words.txt";

    // Run-time: each possibly empty.
    std::function<void()> onLoginSuccessCallback;
    std::function<void()> onLoginFinishedCallback;
    std::function<void()> successfulReportScoreCallback;

    void Init();
    // A later call replaces both remembered callbacks. Silent: no dialog, only a player who
    // signed in before on this computer (the automatic sign-in at start-up).
    void SignIn(std::function<void()> onLoginSuccess, std::function<void()> onLoginFinished,
                bool silent = false);
    void LoginCallback(bool success);
    bool IsAuthenticated() const;
    void ShowLeaderboard(const std::string& leaderboardID);
    void ShowLeaderboards();
    void UploadScore(int64_t score, const std::string& leaderboardID, std::function<void()> onReported);
    void UploadScoreCallback(bool success);
    // Escape: the provider's dialog or topmost screen closes. False when none is open.
    bool CloseTopmostScreen();
};

}  // namespace game
