#include "src/services/house_ads.hpp"

#include <string>

#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"

namespace game {

std::vector<engine::HouseAd> HouseAds(const PlayerProgression& progression, const LevelDatabase& database) {
    std::vector<engine::HouseAd> ads;
    if (const LevelData* level = progression.GetLastUnlockedLevel()) {
        ads.push_back({"Level " + std::to_string(level->levelNumber) + " is waiting",
                       "Draw the rails, guide the heart home and pick up all three stars.",
                       level->spThumbnail, "Play"});
    }
    const int stars = progression.GetNumStarsColllected();
    ads.push_back({std::to_string(stars) + " of " + std::to_string(database.GetNumTotalStars()) + " stars",
                   "Every level hides three stars. How many more can you find?", "ui_star_big_filled",
                   "Find them"});
    ads.push_back({"Top the leaderboard", "Put your star total next to other players' and climb the table.",
                   "ui_button_leaderboard", "Join in"});
    return ads;
}

}  // namespace game
