#pragma once
// The player's three switches: consent given, adverts enabled, a score posted to the leaderboard.
#include <string>

#include "src/progression/module.hpp"

namespace game {

class PlayerConfigModule : public Module {
public:
    // Integer preference the splash reads to choose the first scene: 1 once consent is accepted.
    static constexpr const char* KEY_COPPA_ACCEPTED = "key_coppa_accepted";

    bool coppaAccepted = false;
    bool adsEnabled = true;
    bool loggedInPlayGames = false;  // later starts sign in automatically

    void Init() override;
    void SetDefaultData(GameState& state) override;
    void OverwriteData() override;
    void UpdateSavedGame() override;

    // Stores the preference at once (independently of the save file), then sets the flag.
    void AcceptCOPPA();
    void DisableAds() { adsEnabled = false; }
    // After every successful score upload; logs the analytics event each time.
    void LoggedInPlayGames();

private:
    void SetDefaults();
};

}  // namespace game
