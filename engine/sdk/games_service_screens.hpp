#pragma once
// What the local games service draws over the game: the sign-in dialog (a name field prefilled
// for the player, "Sign in" and "Cancel"; a name the rules refuse stays in the field with the
// reason under it), a leaderboard (rank, name, score, the signed-in player highlighted) and the
// list of all leaderboards. Built when shown and destroyed when closed, on canvases above every
// screen of the game.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/sdk/games_service_store.hpp"
#include "engine/sdk/player_name.hpp"

namespace engine {

class GameObject;
class Scene;
class Text;

// What the sign-in dialog says above the name field, and its cancel button's label.
struct SignInWords {
    std::string message = "Sign in to post your stars on the leaderboard. Your name there:";
    std::string cancel = "Cancel";
};

class GamesServiceScreens {
public:
    // Above the game's screens, overlays, loading screen and banner, as the platform's own screens
    // cover an app (a sign-in offered at start-up shows over the loading screen); under an advert.
    static constexpr int SORTING_ORDER = 4500;
    static constexpr size_t MAX_NAME_CHARACTERS = 20;
    static constexpr size_t SHOWN_ROWS = 10;

    struct BoardSummary {
        std::string id;
        std::string title;
        bool hasScore = false;
        int64_t playerScore = 0;
    };

    // The buttons' listeners point at this object: its owner closes everything before it goes.
    explicit GamesServiceScreens(Scene& scene) : scene_(scene) {}
    GamesServiceScreens(const GamesServiceScreens&) = delete;
    GamesServiceScreens& operator=(const GamesServiceScreens&) = delete;

    // `onConfirm` receives a name the rules accept (trimmed, composed); `onCancel` runs for the
    // cancel button and Escape.
    void ShowSignIn(const std::string& name, std::function<void(const std::string&)> onConfirm,
                    std::function<void()> onCancel, const SignInWords& words = {});
    bool signInShown() const { return static_cast<bool>(signIn_); }
    // Typing into the name field; Return confirms.
    void Update();

    void ShowLeaderboard(const std::string& title, const std::vector<LeaderboardEntry>& ranking,
                         const std::string& player);
    void ShowLeaderboardList(const std::vector<BoardSummary>& boards,
                             std::function<void(const std::string&)> onOpen);
    size_t openScreens() const;

    // The dialog is cancelled, else the last screen opened is closed. False when none is open.
    bool CloseTopmost();
    void CloseAll();

    const std::string& enteredName() const { return name_; }
    // Why the last name confirmed was refused; empty when none was.
    const std::string& problem() const { return problem_; }

private:
    void Confirm();
    void Cancel();
    void HideSignIn();
    void ShowName();
    void ShowProblem(const std::string& problem);
    void Close(GameObject* screen);
    GameObject* Root(const std::string& name, int order, Color backdrop);

    Scene& scene_;
    Ref<GameObject> signIn_;
    Ref<Text> nameText_;
    Ref<Text> problemText_;
    std::string name_;
    std::string problem_;
    std::function<void(const std::string&)> onConfirm_;
    std::function<void()> onCancel_;
    std::vector<Ref<GameObject>> stack_;  // leaderboard screens, topmost last
};

}  // namespace engine
