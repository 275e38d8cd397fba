/*
 * Passes sign-in, leaderboard and score requests to the local games service and routes its answers
 * back to the callers' callbacks. SignIn and UploadScore store their callbacks in members first,
 * and LoginCallback and UploadScoreCallback run them when the service answers. Without a service,
 * showing a leaderboard or uploading a score does nothing, while a sign-in is answered at once as
 * failed.
 */
#include "src/services/games_services.hpp"

#include "engine/core/content_path.hpp"
#include "engine/sdk/games_service.hpp"
#include "src/progression/player_config_module.hpp"

namespace game {

void GamesServices::Init() {
    engine::LocalGamesService* service = gamesService.get();
    if (!service) return;
    engine::GamesClientConfiguration configuration;
    // With an empty id the service is configured with no leaderboard at all.
    if (!starsLeaderboardID.empty())
        configuration.leaderboards.push_back({starsLeaderboardID, starsLeaderboardTitle});
    service->Initialize(std::move(configuration));
    service->nicknameWordsPath = engine::ContentPath(NICKNAME_WORDS);
    service->SetDebugLog(true);
    service->Activate();
}

void GamesServices::SignIn(std::function<void()> onLoginSuccess, std::function<void()> onLoginFinished,
                           bool silent) {
    onLoginSuccessCallback = std::move(onLoginSuccess);
    onLoginFinishedCallback = std::move(onLoginFinished);
    engine::LocalGamesService* service = gamesService.get();
    if (!service) {
        // Answers at once, so onLoginFinished still runs and a caller waiting for it is not left
        // hanging.
        LoginCallback(false);
        return;
    }
    using Mode = engine::LocalGamesService::SignInMode;
    service->Authenticate(silent ? Mode::Silent : Mode::Interactive,
                          [self = engine::Ref<GamesServices>(this)](bool success) {
                              // The reference turns null once this component is gone, so a late
                              // answer is dropped.
                              if (self) self->LoginCallback(success);
                          });
}

void GamesServices::LoginCallback(bool success) {
    if (success && onLoginSuccessCallback) {
        // Moved out and cleared before the call: it runs once, and a sign-in started inside it can
        // store a new callback without losing it. After a failed sign-in it stays stored until a
        // later success or SignIn call.
        auto callback = std::move(onLoginSuccessCallback);
        onLoginSuccessCallback = nullptr;
        callback();
    }
    // Stays remembered, whatever the outcome.
    if (onLoginFinishedCallback) onLoginFinishedCallback();
}

bool GamesServices::IsAuthenticated() const {
    const engine::LocalGamesService* service = gamesService.get();
    return service && service->IsAuthenticated();
}

void GamesServices::ShowLeaderboard(const std::string& leaderboardID) {
    if (engine::LocalGamesService* service = gamesService.get()) service->ShowLeaderboard(leaderboardID);
}

void GamesServices::ShowLeaderboards() {
    if (engine::LocalGamesService* service = gamesService.get()) service->ShowAllLeaderboards();
}

void GamesServices::UploadScore(int64_t score, const std::string& leaderboardID,
                                std::function<void()> onReported) {
    successfulReportScoreCallback = std::move(onReported);
    engine::LocalGamesService* service = gamesService.get();
    if (!service) return;
    service->ReportScore(score, leaderboardID, [self = engine::Ref<GamesServices>(this)](bool success) {
        if (self) self->UploadScoreCallback(success);
    });
}

void GamesServices::UploadScoreCallback(bool success) {
    // A failed report runs no callback and leaves the player's configuration untouched.
    if (!success) return;
    // Stays remembered.
    if (successfulReportScoreCallback) successfulReportScoreCallback();
    if (playerConfigModule) playerConfigModule->LoggedInPlayGames();
}

bool GamesServices::CloseTopmostScreen() {
    engine::LocalGamesService* service = gamesService.get();
    return service && service->CloseTopmost();
}

}  // namespace game
