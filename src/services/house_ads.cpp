/*
 * Composes the list of house adverts from the player's current progress, each with a link in the
 * text form of AdvertLink. HouseAds adds a card for a waiting level and one for missing stars when
 * they apply, then the leaderboard card in every case, so the list holds one to three adverts and
 * is never empty. The helpers only read the progression and the database.
 */
#include "src/services/house_ads.hpp"

#include <string>

#include "src/common/constants.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/advert_link.hpp"

namespace game {

namespace {

// The first state of each level, as every lookup of the progression finds it.
const LevelState* StateOf(const PlayerProgression& progression, int levelNumber) {
    // States without level data are skipped; null means the level has no state, which callers
    // treat as not unlocked.
    for (const LevelState& s : progression.levelsState)
        if (s.levelData && s.levelData->levelNumber == levelNumber) return &s;
    return nullptr;
}

// The lowest unlocked level not yet passed, other than the one on screen.
const LevelData* WaitingLevel(const PlayerProgression& progression, const LevelDatabase& database,
                              int levelOnScreen) {
    // Levels count from 1. With 1 to 3 passed, 4 on screen and 5 still locked, nothing matches and
    // the card is left out.
    for (int n = 1; n <= database.count(); ++n) {
        const LevelState* s = StateOf(progression, n);
        if (n != levelOnScreen && s && s->unlocked && !s->passed) return s->levelData;
    }
    return nullptr;
}

// A level on the first page that still has stars to find; the last unlocked one if none has.
int LevelWithMissingStars(const PlayerProgression& progression, const LevelDatabase& database) {
    // Unlike WaitingLevel, this looks at passed levels too: if level 1 has all its stars and level
    // 2 lacks one, the result is 2.
    for (int n = 1; n <= database.count(); ++n) {
        const LevelState* s = StateOf(progression, n);
        if (s && s->unlocked && s->starsCollected < Constants::NUM_STARS_PER_LEVEL) return n;
    }
    // Reached when no unlocked level lacks stars, so the missing ones lie in levels still locked;
    // 1 is the answer when no level is unlocked.
    const LevelData* last = progression.GetLastUnlockedLevel();
    return last ? last->levelNumber : 1;
}

}  // namespace

std::vector<engine::HouseAd> HouseAds(const PlayerProgression& progression, const LevelDatabase& database,
                                      int levelOnScreen) {
    std::vector<engine::HouseAd> ads;
    if (const LevelData* level = WaitingLevel(progression, database, levelOnScreen)) {
        ads.push_back({"Level " + std::to_string(level->levelNumber) + " is waiting",
                       "Draw the rails, guide the heart home and pick up all three stars.",
                       level->spThumbnail, "Play",
                       AdvertLink{AdvertLink::Kind::PlayLevel, level->levelNumber}.ToText()});
    }
    const int stars = progression.GetNumStarsColllected();
    const int total = database.GetNumTotalStars();
    // Once the total is reached there is nothing left to find, and the card would be untrue.
    if (stars < total) {
        ads.push_back(
            {std::to_string(stars) + " of " + std::to_string(total) + " stars",
             "Every level hides three stars. How many more can you find?", "ui_star_big_filled", "Find them",
             AdvertLink{AdvertLink::Kind::LevelGrid, LevelWithMissingStars(progression, database)}.ToText()});
    }
    ads.push_back({"Post your stars", "The leaderboard keeps your best star total. How high can it climb?",
                   "ui_button_leaderboard", "Join in",
                   AdvertLink{AdvertLink::Kind::Leaderboard, 0}.ToText()});
    return ads;
}

}  // namespace game
