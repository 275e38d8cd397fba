/*
 * Puts a sign-in in front of the leaderboard requests: a call that finds the player signed out
 * leaves the rest of its work to Login as the success callback. Every sign-in goes through SignIn,
 * which raises the overlay and passes the services the callback that lowers it. UploadScore is the
 * exception and starts no sign-in itself. The deferred callbacks hold a Ref to this component and
 * test it first, because the component may be gone when they run.
 */
#include "src/services/social_manager.hpp"

#include "src/common/implementer.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/services/games_services.hpp"
#include "src/services/scene_flow.hpp"

namespace game {

void SocialManager::Init() {
    if (GamesServices* services = gamesServices.get()) services->Init();
    if (playerConfigModule && playerConfigModule->loggedInPlayGames) SignIn(nullptr, true);
}

bool SocialManager::IsSignedIn() const {
    const GamesServices* services = gamesServices.get();
    return services && services->IsAuthenticated();
}

void SocialManager::Login(std::function<void()> onLoginSuccessCallback) {
    SignIn(std::move(onLoginSuccessCallback), false);
}

void SocialManager::SignIn(std::function<void()> onLoginSuccessCallback, bool silent) {
    GamesServices* services = gamesServices.get();
    // Returning before the overlay goes up matters, since only a callback handed to the services
    // takes it down again. The success callback is dropped uncalled.
    if (!services) return;
    // At start-up there is no screen stack yet, so no overlay either.
    if (auto* screens = Implementer<IMiniLoading>::instance()) screens->ShowMiniLoading();
    services->SignIn(
        std::move(onLoginSuccessCallback),
        [] {
            if (auto* screens = Implementer<IMiniLoading>::instance()) screens->HideMiniLoading();
        },
        silent);
}

void SocialManager::UploadScore(int64_t score, const std::string& leaderboardID,
                                std::function<void()> actionAfterReportScore) {
    // While signed out the score is dropped and actionAfterReportScore is not called. IsSignedIn
    // also proves gamesServices is present, so the dereference needs no check of its own.
    if (IsSignedIn()) gamesServices->UploadScore(score, leaderboardID, std::move(actionAfterReportScore));
}

void SocialManager::ReportScoreAndShowLeaderboard(int64_t score, const std::string& leaderboardID) {
    engine::Ref<SocialManager> self(this);
    auto uploadThenShow = [self, score, leaderboardID] {
        if (!self) return;
        // The board is requested from the report's callback, not straight after UploadScore,
        // because the report is answered on a later frame.
        self->UploadScore(score, leaderboardID, [self, leaderboardID] {
            if (self) self->ShowLeaderboard(leaderboardID);
        });
    };
    if (IsSignedIn())
        uploadThenShow();
    else
        Login(uploadThenShow);
}

void SocialManager::ShowLeaderboard(const std::string& leaderboardID) {
    if (IsSignedIn()) {
        gamesServices->ShowLeaderboard(leaderboardID);
        return;
    }
    // Stored before Login so that the id is in place whenever the callback runs. A second request
    // during a pending sign-in overwrites it, so the latest board is the one opened.
    leaderboardIDAfterLogin = leaderboardID;
    Login([self = engine::Ref<SocialManager>(this)] {
        if (self) self->ShowLeaderboardAfterLogin();
    });
}

void SocialManager::ShowLeaderboardAfterLogin() {
    if (GamesServices* services = gamesServices.get()) services->ShowLeaderboard(leaderboardIDAfterLogin);
    leaderboardIDAfterLogin.clear();
}

void SocialManager::ShowLeaderboards() {
    if (IsSignedIn()) {
        gamesServices->ShowLeaderboards();
        return;
    }
    Login([self = engine::Ref<SocialManager>(this)] {
        if (self) self->ShowLeaderboards();
    });
}

// False, also when there are no services, tells Backbutton to go on to its own stack of actions.
bool SocialManager::CloseTopmostScreen() {
    GamesServices* services = gamesServices.get();
    return services && services->CloseTopmostScreen();
}

}  // namespace game
