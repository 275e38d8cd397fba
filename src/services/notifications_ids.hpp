#pragma once
// Names of the analytics events the game sends.
namespace game {

struct NotificationsIDs {
    static constexpr const char* LOGGED_PLAY_GAMES = "logged_play_games";
    static constexpr const char* LEVEL_PASSED = "level_passed";
};

}  // namespace game
