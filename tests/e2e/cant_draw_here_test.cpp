// A press on the HUD over play starts no stroke and says so; a press right under it draws. Played
// as a player with consent meets it: from the grid, with the banner, the hint and the tip up.
#include <gtest/gtest.h>

#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/input.hpp"
#include "src/app/boot.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/services/game_assets.hpp"
#include "src/ui/cant_draw_here_cue.hpp"
#include "support/scratch_folder.hpp"

namespace {

using engine::Vector2;
using game::LevelController;

constexpr int LEVEL_WITH_TIP = 6;  // on the grid's first page

class CantDrawHereTest : public testsupport::ScratchFolderTest {};

TEST_F(CantDrawHereTest, APressOnTheHudSaysSoAndAPressJustBelowItDraws) {
    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    game::BootGame(h.engine());
    ASSERT_TRUE(uitest::WaitFor(h, "Yes"));
    ASSERT_TRUE(uitest::Click(h, "Yes"));
    ASSERT_TRUE(uitest::WaitFor(h, "GoToLevelSelection"));
    game::GameAssets::Find()->playerProgression.UnlockLevel(
        game::LevelCatalogue::Get().database().GetLevelByNumber(LEVEL_WITH_TIP));
    const std::string square = "Level " + std::to_string(LEVEL_WITH_TIP);
    for (const char* step : {"GoToLevelSelection", square.c_str()}) {
        ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
        ASSERT_TRUE(uitest::Click(h, step)) << step;
    }
    for (const char* step : {"Hint", "Tip", "Banner"}) ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
    LevelController* level = game::GameController::CurrentLevel();
    ASSERT_NE(level, nullptr);

    const float top = static_cast<float>(engine::Screen::height());
    const float underHud = top - static_cast<float>(engine::Screen::topInset()) - 2;
    struct Case {
        const char* where;
        Vector2 press;
        bool draws;
    } cases[] = {
        {"the bar between the back button and the level's stars", {280, top - 100}, false},
        {"a level star icon", {540, top - 100}, false},
        {"the tip", {540, underHud + 50}, false},
        {"the row's edge beside the tip", {1070, underHud + 10}, false},
        {"just under the HUD", {700, underHud}, true},  // last: it throws the heart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(h.RunUntil([] { return uitest::Named("CantDrawHere").empty(); }, 180));
        ASSERT_EQ(level->GetState(), LevelController::State::WAITING_FOR_LINE);
        // Down on the spot, then a stroke's way into the field and up there.
        h.PointerMove(c.press);
        h.PointerDown(c.press);
        h.Frame();
        for (int i = 1; i <= 8; ++i) {
            h.PointerMove({c.press.x - 20.0f * i, c.press.y - 60.0f * i});
            h.Frame();
        }
        EXPECT_EQ(!uitest::Named("CantDrawHere").empty(), !c.draws) << "the cue";
        h.PointerUp({c.press.x - 160, c.press.y - 480});
        h.Frames(2);
        EXPECT_EQ(level->GetState() == LevelController::State::HEART_LAUNCHED, c.draws)
            << "a rail threw the heart";
    }
    h.Seconds(game::CantDrawHereCue::SHOW_SECONDS + game::CantDrawHereCue::FADE_SECONDS + 0.1f);
    EXPECT_TRUE(uitest::Named("CantDrawHere").empty()) << "the cue is brief";
}

}  // namespace
