// The leaderboard in the whole game: the top bar's button signed out and signed in, the sign-in
// dialog's suggested nickname and its refusals, and the automatic upload after a win, which
// happens only for a signed-in player. HEARTRAIL_TEST_SHOTS=DIR also writes pictures of the dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "e2e/test_shots.hpp"
#include "e2e/ui_driver.hpp"
#include "engine/core/input.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/system_user.hpp"
#include "engine/render/render_system.hpp"
#include "engine/sdk/games_service_store.hpp"
#include "engine/sdk/player_name.hpp"
#include "src/app/boot.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/services/game_assets.hpp"
#include "support/scratch_folder.hpp"

namespace {

class LeaderboardTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        ASSERT_TRUE(uitest::WaitFor(h, "Yes"));
        ASSERT_TRUE(uitest::Click(h, "Yes"));
        ASSERT_TRUE(uitest::WaitFor(h, "GoToLevelSelection"));
        ASSERT_TRUE(uitest::Click(h, "GoToLevelSelection"));
        ASSERT_TRUE(uitest::WaitFor(h, "OpenPlayGames"));
    }
    static std::vector<engine::LeaderboardEntry> Board() {
        return engine::GamesServiceStore::Load().Ranking(game::GameSettings::Get().starsLeaderboardId);
    }
    // Plays `level` to a win with all three stars, and back to the grid.
    void Win(const std::string& level) {
        ASSERT_TRUE(uitest::Click(h, level));
        ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
        game::LevelController* lc = nullptr;
        ASSERT_TRUE(h.RunUntil([&] {
            auto* gc = game::Singleton<game::GameController>::instance();
            lc = gc ? gc->GetCurrentLevelController() : nullptr;
            return lc != nullptr;
        }));
        for (int i = 0; i < 3; ++i) lc->StarCollected();
        lc->Win();
        ASSERT_TRUE(uitest::WaitFor(h, "BackToLevelsSelection"));
        ASSERT_TRUE(uitest::Click(h, "BackToLevelsSelection"));
        ASSERT_TRUE(uitest::WaitFor(h, "OpenPlayGames"));
    }
    bool Config(bool game::PlayerConfigModule::*flag) {
        return game::GameAssets::Find()->playerConfigModule.*flag;
    }

    // The name field without its cursor.
    static std::string Field() {
        const auto field = uitest::Named("SignInName");
        return field.size() == 1 && !field[0].text.empty() ? field[0].text.substr(0, field[0].text.size() - 1)
                                                           : "";
    }
    void Type(const std::string& text) {
        for (int i = 0; i < 40; ++i) h.engine().QueueInput({engine::InputEvent::Kind::EraseKey, {}});
        h.Frame();
        h.engine().QueueText(text);
        h.Frame();
    }

    engine::TestHarness h;
    uitest::TestShots shots{h};
};

TEST_F(LeaderboardTest, TheTopBarButtonSignsInOnceThenOpensTheBoard) {
    Win("Level 1");
    EXPECT_TRUE(Board().empty()) << "a signed-out win uploads nothing and asks nothing";

    // Signed out: the overlay and the dialog; Escape cancels it and leaves the grid as it was.
    ASSERT_TRUE(uitest::Click(h, "OpenPlayGames"));
    ASSERT_TRUE(uitest::WaitFor(h, "SignIn"));
    EXPECT_FALSE(uitest::Named("MiniLoadingUI").empty()) << "the overlay covers the sign-in";
    h.BackKey();
    h.Frames(3);
    EXPECT_FALSE(uitest::Ready("SignIn"));
    EXPECT_TRUE(uitest::Named("MiniLoadingUI").empty());
    EXPECT_TRUE(uitest::Ready("Level 1")) << "the back key closed the dialog, not the grid";

    // A suggested nickname, never the computer's account name; a refused name says why.
    ASSERT_TRUE(uitest::Click(h, "OpenPlayGames"));
    ASSERT_TRUE(uitest::WaitFor(h, "SignIn"));
    const std::string suggested = Field();
    EXPECT_TRUE(engine::PlayerName::Check(suggested).accepted()) << suggested;
    EXPECT_FALSE(engine::SystemUser::IsAccountName(suggested)) << suggested;
    shots.Take("signin_suggested");
    Type("Sam\xE2\x9D\xA4");
    ASSERT_TRUE(uitest::Click(h, "SignIn"));
    h.Frames(2);
    ASSERT_EQ(uitest::Named("SignInProblem").size(), 1u);
    EXPECT_EQ(uitest::Named("SignInProblem")[0].text, "Use only letters, digits and spaces.");
    shots.Take("signin_refused");
    Type(suggested);
    ASSERT_TRUE(uitest::Click(h, "SignIn"));
    ASSERT_TRUE(uitest::WaitFor(h, "Leaderboard"));
    EXPECT_TRUE(Config(&game::PlayerConfigModule::loggedInPlayGames));
    ASSERT_EQ(Board().size(), 1u);
    EXPECT_EQ(Board()[0].score, 3);
    ASSERT_EQ(uitest::Named("Name1").size(), 1u);
    EXPECT_EQ(uitest::Named("Name1")[0].text, suggested);
    shots.Take("leaderboard_after_sign_in");
    ASSERT_EQ(uitest::Named("Score1").size(), 1u);
    EXPECT_EQ(uitest::Named("Score1")[0].text, "\xE2\x98\x85 3");
    ASSERT_TRUE(uitest::Click(h, "CloseLeaderboard"));
    h.Frame();
    EXPECT_FALSE(uitest::Ready("Leaderboard"));

    // Signed in: a win uploads the new total, and the button opens the board without a dialog.
    Win("Level 2");
    h.Frames(2);
    ASSERT_EQ(Board().size(), 1u);
    EXPECT_EQ(Board()[0].score, 6);
    ASSERT_TRUE(uitest::Click(h, "OpenPlayGames"));
    ASSERT_TRUE(uitest::WaitFor(h, "Leaderboard"));
    EXPECT_FALSE(uitest::Ready("SignIn"));
}

}  // namespace
