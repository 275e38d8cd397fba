/*
 * Keeps three player flags in memory and carries them between the live game and the save record.
 * OverwriteData copies the record in and UpdateSavedGame copies the flags back, so a change made
 * in between reaches the record only at the next UpdateSavedGame.
 */
#include "src/progression/player_config_module.hpp"

#include "engine/platform/preferences.hpp"
#include "src/common/implementer.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/outside_services.hpp"

namespace game {

void PlayerConfigModule::SetDefaults() {
    GameState::PlayerConfigSG defaults;
    coppaAccepted = defaults.coppaAccepted;
    adsEnabled = defaults.adsEnabled;
    loggedInPlayGames = defaults.loggedInPlayGames;
}

void PlayerConfigModule::Init() {
    SetDefaults();
}

void PlayerConfigModule::SetDefaultData(GameState& state) {
    Module::SetDefaultData(state);
    SetDefaults();
}

void PlayerConfigModule::OverwriteData() {
    if (!savedGame) return;
    const auto& saved = savedGame->playerConfigSG;
    coppaAccepted = saved.coppaAccepted;
    adsEnabled = saved.adsEnabled;
    loggedInPlayGames = saved.loggedInPlayGames;
}

void PlayerConfigModule::UpdateSavedGame() {
    if (!savedGame) return;
    // The values go in by position and are all bools, so a swapped pair would still compile and
    // silently mix up the flags.
    savedGame->playerConfigSG = {coppaAccepted, adsEnabled, loggedInPlayGames};
}

void PlayerConfigModule::AcceptCOPPA() {
    engine::Preferences::SetInt(KEY_COPPA_ACCEPTED, 1);
    coppaAccepted = true;
}

void PlayerConfigModule::LoggedInPlayGames() {
    loggedInPlayGames = true;
    if (auto* analytics = Implementer<IProgressAnalytics>::instance()) analytics->LogLoggedPlayGames();
}

}  // namespace game
