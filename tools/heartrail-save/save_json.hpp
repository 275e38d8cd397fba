#pragma once
// The JSON form of a save, as heartrail-save prints and reads it:
// {"timeManagerSG":{"lastDateTimeTicks":0},
//  "playerConfigSG":{"coppaAccepted":false,"adsEnabled":true,"loggedInPlayGames":false},
//  "adsModuleSG":{"currentTimerInterstitials":0.0},
//  "playerProgressionSG":{"levelsStateSG":[{"levelNumber":1,"starsCollected":0,"passed":false,"locked":true}],
//                         "levelsStateCapacity":4,"lastLevelUnlockedID":"level_01"}}
// with lastLevelUnlockedID null for an absent text.
#include <stdexcept>
#include <string>

#include "src/progression/game_state.hpp"

namespace tools {

class SaveJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string SaveToJson(const game::GameState& state);
// Throws SaveJsonError naming the offending field. The list's modification counter, which the
// JSON does not carry, becomes the number of states.
game::GameState SaveFromJson(const std::string& text);

}  // namespace tools
