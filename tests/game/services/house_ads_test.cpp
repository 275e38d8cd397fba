// What the house adverts say, against the player's progress and the level on screen: they name
// only a level that is waiting, never the one being played; the star card goes once all are found.
#include "src/services/house_ads.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/numbered_levels.hpp"
#include "src/level/data/level_database.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/advert_link.hpp"

namespace game {
namespace {

// With three stars a level this gives the 36 in the expected star texts.
constexpr int LEVELS = 12;

struct Level {
    int number;
    int stars;
    bool passed;
};

// One situation and the full list of adverts it should give. An onScreen of 0 means no level is
// being played, and an empty unlocked list is shorthand for all levels passed with three stars.
struct Case {
    const char* name;
    std::vector<Level> unlocked;  // in unlock order; the last is the last unlocked
    int onScreen;
    std::vector<std::string> expected;  // "headline -> link", in order
};

// Builds real progress for each case and compares the adverts in order. The star card links to the
// first unlocked level short of three stars: in the eight-level case the sum is 3+3+3+1+3+3+3+0 =
// 19, and level 4 is the first one lacking, hence grid/4. With all 36 stars found and no level
// waiting, just the leaderboard card is left.
TEST(HouseAdsTest, TextsAreTrueWhileTheyShow) {
    const std::string board = "Post your stars -> leaderboard";
    const std::vector<Case> cases = {
        {"fresh, in the menus",
         {{1, 0, false}},
         0,
         {"Level 1 is waiting -> level/1", "0 of 36 stars -> grid/1", board}},
        {"fresh, playing level 1", {{1, 0, false}}, 1, {"0 of 36 stars -> grid/1", board}},
        {"level 1 passed, still on screen",
         {{1, 2, true}, {2, 0, false}},
         1,
         {"Level 2 is waiting -> level/2", "2 of 36 stars -> grid/1", board}},
        {"level 2 played", {{1, 3, true}, {2, 0, false}}, 2, {"3 of 36 stars -> grid/2", board}},
        {"replaying an old level",
         {{1, 3, true}, {2, 3, true}, {3, 0, false}},
         1,
         {"Level 3 is waiting -> level/3", "6 of 36 stars -> grid/3", board}},
        {"a star left on page 1, up to page 2",
         {{1, 3, true},
          {2, 3, true},
          {3, 3, true},
          {4, 1, true},
          {5, 3, true},
          {6, 3, true},
          {7, 3, true},
          {8, 0, false}},
         7,
         {"Level 8 is waiting -> level/8", "19 of 36 stars -> grid/4", board}},
        {"every level passed with every star", {}, 5, {board}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelDatabase db;
        uitest::AddNumberedLevels(db, LEVELS);
        PlayerProgression progression;
        progression.levelDatabase = &db;
        std::vector<Level> unlocked = c.unlocked;
        if (unlocked.empty())
            for (int n = 1; n <= LEVELS; ++n) unlocked.push_back({n, 3, true});
        // Unlocking goes in list order because the last one unlocked is the level that can be
        // waiting. The stars are set through back(), which relies on UnlockLevel having just
        // appended that level's entry.
        for (const Level& l : unlocked) {
            progression.UnlockLevel(db.GetLevelByNumber(l.number));
            LevelState& s = progression.levelsState.back();
            s.starsCollected = l.stars;
            s.passed = l.passed;
        }
        std::vector<std::string> said;
        for (const engine::HouseAd& ad : HouseAds(progression, db, c.onScreen)) {
            said.push_back(ad.headline + " -> " + ad.link);
            EXPECT_TRUE(AdvertLink::Parse(ad.link)) << ad.link;
            // Headline and body are joined so that one search covers both texts.
            EXPECT_EQ((ad.headline + ad.body).find("other players"), std::string::npos);
        }
        EXPECT_EQ(said, c.expected);
    }
}

// Writing a link and parsing it must give an equal link, the default one included. The refused
// texts cover a missing number, zero, a negative number, trailing characters, a space before the
// number and words that merely resemble a link.
TEST(AdvertLinkTest, ReadsBackWhatItWritesAndNothingElse) {
    for (const AdvertLink& link : {AdvertLink{AdvertLink::Kind::PlayLevel, 8},
                                   AdvertLink{AdvertLink::Kind::LevelGrid, 13}, AdvertLink{}})
        EXPECT_EQ(AdvertLink::Parse(link.ToText()), link) << link.ToText();
    for (const char* text :
         {"", "level/", "level/0", "level/-3", "level/5x", "grid/ 5", "leaderboards", "play"})
        EXPECT_FALSE(AdvertLink::Parse(text)) << text;
}

}  // namespace
}  // namespace game
