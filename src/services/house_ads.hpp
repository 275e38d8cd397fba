#pragma once
// The game's own adverts, as the local provider serves them: a level waiting to be played, the
// star total, and an invitation to the leaderboard. Built at every show, so they are current, and
// true while they show: the level named is never the one on screen nor one already passed, the
// star card goes once every star is found, and nothing claims other players on a board kept on
// this computer.
#include <vector>

#include "engine/sdk/house_ad.hpp"

namespace game {

class PlayerProgression;
class LevelDatabase;

// `levelOnScreen`: the number of the level being played, 0 for none.
std::vector<engine::HouseAd> HouseAds(const PlayerProgression& progression, const LevelDatabase& database,
                                      int levelOnScreen);

}  // namespace game
