#pragma once
// What the rest of the game calls for the leaderboard: it signs the player in on demand, under
// the mini-loading overlay while sign-in runs, and defers the requested action until sign-in
// succeeds. The singleton may be absent (before consent, in tools); callers skip it then.
//
// - Leaderboard: `SocialManager` (src/services) is what the game calls; it shows the mini-loading
//   overlay around a sign-in (only once a screen stack exists, so the automatic sign-in at start-up
//   shows nothing), defers uploads and boards until sign-in succeeds and keeps
//   `leaderboardIDAfterLogin` after a failed one. `GamesServices` is the layer over the provider:
//   it remembers the sign-in's two callbacks (a second sign-in replaces both; the success one is
//   forgotten after use) and the report's callback, and marks `loggedInPlayGames` (logging
//   "logged_play_games") after every successful upload. The provider,
//   `engine::LocalGamesService` (engine/sdk), answers every request on a later frame: an
//   interactive sign-in shows its dialog (`GamesServiceSignIn`, the name field prefilled with the
//   stored name or a suggested nickname, `NicknameWords` over content/names/nickname_words.txt:
//   a describing word, a thing, two digits; "Sign in" `SignIn`, "Cancel" `CancelSignIn`, typing
//   through `Input::typedText`). `PlayerName::Check` (utf8proc: composed to NFC, categories) takes
//   3-16 code points of letters, decimal digits, marks after a letter and single inner spaces,
//   trimmed; a refusal stays in the dialog with its reason (`SignInProblem`). A silent one succeeds
//   only for a player stored before; a stored name that is the computer account's
//   (`SystemUser::IsAccountName`) is offered for renaming once (`renameOffered` in the store), at
//   the next sign-in, silent or not: the new name takes the old one's scores, "Keep old name" signs
//   in as before; scores are each
//   player's best per leaderboard in "games_service.json" of the data folder, replaced atomically
//   (`GamesServiceStore`). It draws `Leaderboard` (rank, name, stars, the signed-in player's row
//   highlighted, their own row added below the top ten) and `Leaderboards` (the one configured
//   board) on canvases above every game screen; Escape (`Backbutton`) closes the dialog (a failed
//   sign-in) or the topmost board before it walks the back stack. `script.failSignIn` and
//   `script.failReport` make it fail in tests. The leaderboard id is `leaderboard.starsLeaderboardId`.
//   Tests: tests/game/services/social_manager_test.cpp, tests/e2e/leaderboard_test.cpp.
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
