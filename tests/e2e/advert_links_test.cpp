// The house adverts' buttons in the running game, consent given: each card, shown by the gate
// after a failed attempt and as the banner, closes and leads where it says, and from the gate it
// replaces the restart the gate was holding (one transition, no restart behind it).
// HEARTRAIL_TEST_SHOTS=DIR also writes a picture of each advert before and after its tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "e2e/test_shots.hpp"
#include "e2e/ui_driver.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/render_system.hpp"
#include "engine/sdk/ads_provider.hpp"
#include "engine/sdk/games_service.hpp"
#include "src/app/boot.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/save_codec.hpp"
#include "src/services/ads_manager.hpp"
#include "src/services/game_assets.hpp"
#include "support/scratch_folder.hpp"

namespace {

constexpr int LEVEL_ON_SCREEN = 7;
constexpr int WAITING_LEVEL = 8;  // the one level unlocked and not yet passed

class AdvertLinksTest : public testsupport::ScratchFolderTest, public ::testing::WithParamInterface<size_t> {
protected:
    // Levels 1-7 passed (level 1 with 2 stars, the rest with 3), level 8 unlocked: the grid
    // opens on page 2, while page 1 has stars to find.
    void WriteProgress() {
        game::GameState state;
        state.Init();
        state.CreateDefaultData();
        state.playerConfigSG.coppaAccepted = true;
        auto& progression = state.playerProgressionSG;
        progression.levelsStateSG.Clear();
        for (int n = 1; n <= WAITING_LEVEL; ++n)
            progression.levelsStateSG.Add({n,
                                           n == 1              ? 2
                                           : n < WAITING_LEVEL ? 3
                                                               : 0,
                                           n < WAITING_LEVEL, true});
        progression.lastLevelUnlockedID = "level_08";
        std::vector<uint8_t> bytes;
        game::SaveCodec::Encode(state, bytes);
        ASSERT_TRUE(engine::Files::ReplaceAtomically(game::DataManager::StateFilePath(), bytes));
    }

    // Boots with the progress above into level 7 through the menus, the adverts narrowed to the
    // one whose link starts with `linkPrefix` (as the game writes it).
    void IntoLevelSeven(const std::string& linkPrefix) {
        WriteProgress();
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        for (const char* step : {"Yes", "GoToLevelSelection", "Level 7"}) {
            ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
            ASSERT_TRUE(uitest::Click(h, step)) << step;
        }
        ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
        ASSERT_TRUE(h.RunUntil(
            [] { return Level() && Level()->levelData && uitest::Named("Screen_Loading").empty(); }));
        ASSERT_EQ(Level()->levelData->levelNumber, LEVEL_ON_SCREEN);
        engine::AdsProvider& provider = engine::AdsProvider::Of(h.engine());
        ASSERT_TRUE(provider.started());
        provider.houseAds = [all = provider.houseAds, linkPrefix] {
            std::vector<engine::HouseAd> kept;
            for (engine::HouseAd& ad : all())
                if (ad.link.rfind(linkPrefix, 0) == 0) kept.push_back(std::move(ad));
            return kept;
        };
        connections.push_back(game::GameController::OnLevelStarted().Add([this] {
            started.push_back(Level() && Level()->levelData ? Level()->levelData->levelNumber : 0);
        }));
        connections.push_back(game::GameController::OnLevelRestarted().Add([this] { ++restarts; }));
    }

    static game::LevelController* Level() { return game::GameController::CurrentLevel(); }

    // The gate: the interval run out, an advert fetched, the attempt failed; the automatic
    // restart shows the card.
    void CardFromTheGate() {
        game::GameAssets::Find()->adsModule.currentTimer.SetCurrentTimer(0.01f);
        auto* ads = game::Singleton<game::AdsManager>::instance();
        ASSERT_NE(ads, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return ads->IsInterstitialAvailable(); }, 600));
        Level()->Death();
        ASSERT_TRUE(uitest::WaitFor(h, "AdvertAction", 600));
    }

    void BannerInLevel() {
        ASSERT_TRUE(uitest::WaitFor(h, "BannerAction", 600));
        engine::AdsProvider::Of(h.engine()).RefreshHouseAds();  // the narrowed list, now
        h.Frame();
    }

    std::string Text(const std::string& name) {
        const auto found = uitest::Named(name);
        return found.size() == 1 ? found[0].text : "<" + name + " not shown once>";
    }

    engine::TestHarness h;
    uitest::TestShots shots{h};
    std::vector<engine::Connection> connections;
    std::vector<int> started;
    int restarts = 0;
};

struct Card {
    const char* name;
    const char* linkPrefix;
    const char* headline;
    const char* action;
    std::function<void(engine::TestHarness&)> arrived;  // checks the player is where it leads
    std::function<void(engine::TestHarness&)> leave;    // and what lies under it, if anything
};

const std::vector<Card>& Cards() {
    static const std::vector<Card> cards = {
        {"play", "level/", "Level 8 is waiting", "Play",
         [](engine::TestHarness& h) {
             ASSERT_TRUE(h.RunUntil([] {
                 auto* level = game::GameController::CurrentLevel();
                 return level && level->levelData && level->levelData->levelNumber == WAITING_LEVEL;
             }));
             EXPECT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
         },
         nullptr},
        {"stars", "grid/", "20 of 72 stars", "Find them",
         [](engine::TestHarness& h) {
             ASSERT_TRUE(uitest::WaitFor(h, "Level 1")) << "the page with level 1's missing star";
             EXPECT_FALSE(uitest::Ready("Level 7")) << "not the page it opens on by itself";
             EXPECT_FALSE(uitest::Ready("RestartLevelButton"));
         },
         nullptr},
        {"leaderboard", "leaderboard", "Post your stars", "Join in",
         [](engine::TestHarness& h) {
             ASSERT_TRUE(uitest::WaitFor(h, "SignIn")) << "signed out: it asks for a name first";
             ASSERT_TRUE(uitest::Click(h, "SignIn"));
             ASSERT_TRUE(uitest::WaitFor(h, "Leaderboard"));
         },
         [](engine::TestHarness& h) {
             ASSERT_TRUE(uitest::Click(h, "CloseLeaderboard"));
             EXPECT_TRUE(uitest::WaitFor(h, "Level 7")) << "the grid lies under the board";
         }},
    };
    return cards;
}

TEST_P(AdvertLinksTest, ShownByTheGateItLeadsWhereItSaysInPlaceOfTheRestart) {
    const Card& card = Cards()[GetParam()];
    IntoLevelSeven(card.linkPrefix);
    CardFromTheGate();
    EXPECT_EQ(Text("AdvertHeadline"), card.headline);
    EXPECT_EQ(Text("AdvertActionText"), card.action);
    shots.Take(std::string("gate_") + card.name + "_before");
    ASSERT_TRUE(uitest::Click(h, "AdvertAction"));
    h.Frames(3);
    EXPECT_TRUE(uitest::Named("AdvertCard").empty()) << "the tap closes the advert";
    card.arrived(h);
    h.Seconds(1);
    shots.Take(std::string("gate_") + card.name + "_after");
    if (card.leave) card.leave(h);
    EXPECT_EQ(restarts, 0) << "the restart the gate held does not follow";
    const std::vector<int> expected =
        card.name == std::string("play") ? std::vector<int>{WAITING_LEVEL} : std::vector<int>{};
    EXPECT_EQ(started, expected) << "one transition";
}

TEST_P(AdvertLinksTest, AsTheBannerItLeadsWhereItSays) {
    const Card& card = Cards()[GetParam()];
    IntoLevelSeven(card.linkPrefix);
    BannerInLevel();
    EXPECT_EQ(Text("BannerHeadline"), card.headline);
    EXPECT_EQ(Text("BannerActionText"), card.action);
    shots.Take(std::string("banner_") + card.name + "_before");
    ASSERT_TRUE(uitest::Click(h, "BannerAction"));
    card.arrived(h);
    h.Seconds(1);
    shots.Take(std::string("banner_") + card.name + "_after");
    if (card.leave) card.leave(h);
    EXPECT_EQ(restarts, 0);
}

INSTANTIATE_TEST_SUITE_P(Cards, AdvertLinksTest, ::testing::Range<size_t>(0, 3),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return std::string(Cards()[info.param].name);
                         });

}  // namespace
