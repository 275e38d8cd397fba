#pragma once
// The game's own adverts, as the local provider serves them: the level the player is up to, the
// star total, and an invitation to the leaderboard. Built at every show, so they are current.
#include <vector>

#include "engine/sdk/house_ad.hpp"

namespace game {

class PlayerProgression;
class LevelDatabase;

std::vector<engine::HouseAd> HouseAds(const PlayerProgression& progression, const LevelDatabase& database);

}  // namespace game
