#pragma once
// Stand-in for the outside games service (sign-in and leaderboards), kept on this computer. It
// draws its own sign-in dialog and leaderboards over the game, keeps the signed-in player and
// every player's best scores in the data folder, and answers every request on a later frame, on
// the main thread, as a remote service would. Tests script it to fail.
// Names are the player's own: the dialog suggests a nickname from the game's word list, never the
// computer account's name; a kept name that is the account's name is offered for renaming once
// (at the next sign-in, even a silent one), keeping its scores under the new name.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/sdk/games_service_store.hpp"

namespace engine {

class GamesServiceScreens;
class NicknameWords;

struct GamesClientConfiguration {
    struct Leaderboard {
        std::string id;
        std::string title;
    };
    std::vector<Leaderboard> leaderboards;  // those the service lists; by default none
};

class LocalGamesService : public Component {
public:
    // Interactive: the dialog asks for the player's name. Silent: only a player who signed in
    // before on this computer is signed in, without showing anything.
    enum class SignInMode { Interactive, Silent };
    struct Script {
        bool failSignIn = false;    // every sign-in fails (after the dialog's confirm, if shown)
        bool failReport = false;    // every score report fails
        uint32_t nicknameSeed = 0;  // 0: every suggestion is drawn afresh
    };

    LocalGamesService();
    ~LocalGamesService() override;

    void Initialize(GamesClientConfiguration configuration);
    void SetDebugLog(bool on) { debugLog_ = on; }
    // Becomes the game's social service; requests before Initialize and Activate fail.
    void Activate() { active_ = true; }

    // A request made while the dialog is up replaces the earlier listener: one answer per dialog.
    void Authenticate(SignInMode mode, std::function<void(bool success)> onResult);
    bool IsAuthenticated() const { return authenticated_; }
    const std::string& playerName() const { return player_; }
    // Keeps the player's best score; fails when not signed in or the file cannot be written.
    void ReportScore(int64_t score, const std::string& leaderboardId,
                     std::function<void(bool success)> onResult);
    void ShowLeaderboard(const std::string& leaderboardId);
    void ShowAllLeaderboards();
    // Escape: cancels the dialog or closes the last screen opened. False when none is open.
    bool CloseTopmost();
    size_t openScreens() const;

    Script script;
    // The word list of the suggested nicknames; without one they are "Player" and two digits.
    std::string nicknameWordsPath;

    void Update() override;
    void OnDestroy() override;

private:
    void Answer(std::function<void()> answer);
    void FinishSignIn(bool success, const std::string& name, const std::string& renamedFrom = {});
    std::string SuggestNickname();
    std::string TitleOf(const std::string& leaderboardId) const;
    void Log(const std::string& message) const;
    GamesServiceScreens& Screens();

    GamesClientConfiguration configuration_;
    bool initialized_ = false;
    bool active_ = false;
    bool debugLog_ = false;
    bool authenticated_ = false;
    std::string player_;
    std::function<void(bool)> pendingSignIn_;
    struct Pending {
        long frame;  // queued in this frame; delivered in a later one
        std::function<void()> answer;
    };
    std::vector<Pending> answers_;
    std::unique_ptr<GamesServiceScreens> screens_;
    std::unique_ptr<NicknameWords> nicknameWords_;  // read at the first suggestion
};

}  // namespace engine
