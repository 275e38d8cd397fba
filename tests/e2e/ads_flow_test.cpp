// Adverts in the running game: the banner after consent with play laid out above it, the HUD's
// hint, and developer runs without any outside service.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/sdk/ads_provider.hpp"
#include "engine/sdk/house_ad_banner.hpp"
#include "engine/sdk/house_ad_card.hpp"
#include "src/app/boot.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/level_view_fit.hpp"
#include "src/level/play/solution_ghost.hpp"
#include "src/progression/data_manager.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/save_codec.hpp"
#include "src/services/ads_manager.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Each test creates its own engine harness; the helpers are static and take what they need from
// the harness passed in or from the game's singletons.
class AdsFlowTest : public testsupport::ScratchFolderTest {
protected:
    // From a fresh data folder through the consent screen into level 1.
    static void IntoLevelOne(engine::TestHarness& h) {
        // The scenes are registered before the boot. The function returns void because the ASSERT
        // macros return from the function they stand in.
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        // Each step is the name of a control, clicked only once it has been waited for, since
        // every click leads to the screen that holds the next one.
        for (const char* step : {"Yes", "GoToLevelSelection", "Level 1"}) {
            ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
            ASSERT_TRUE(uitest::Click(h, step)) << step;
        }
        ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
    }
    // Null while there is no game controller, so it can be polled during a restart.
    static game::LevelController* Level() {
        auto* gc = game::Singleton<game::GameController>::instance();
        return gc ? gc->GetCurrentLevelController() : nullptr;
    }
};

TEST_F(AdsFlowTest, AfterConsentTheBannerShowsAndTheLevelViewLiesAboveIt) {
    engine::TestHarness h;
    IntoLevelOne(h);
    ASSERT_TRUE(uitest::WaitFor(h, "Banner"));
    h.Frame();
    ASSERT_EQ(engine::Screen::bottomInset(), engine::HouseAdBanner::HEIGHT);
    const game::LevelFile& file = game::LevelCatalogue::Get().FileOf(1);
    const engine::Camera* cam = Level()->levelCamera;
    ASSERT_NE(cam, nullptr);
    // The authored view, its full height, between the bar over play and the banner, each edge
    // kept clear of them.
    const float x = file.cameraCenter.x;
    const int clear = game::LevelViewFit::FIELD_CLEARANCE;
    EXPECT_GT(engine::Screen::topInset(), 0);
    EXPECT_NEAR(cam->WorldToScreenPoint({x, file.cameraCenter.y - file.cameraSize, 0}).y,
                engine::HouseAdBanner::HEIGHT + clear, 0.5f);
    EXPECT_NEAR(cam->WorldToScreenPoint({x, file.cameraCenter.y + file.cameraSize, 0}).y,
                engine::Screen::height() - engine::Screen::topInset() - clear, 0.5f);
}

// Watched to the end, the rewarded video leaves a ghost of the solution for this attempt only;
// closed early, nothing.
TEST_F(AdsFlowTest, TheHintGuidesOnlyAfterAWatchedVideoAndOnlyForItsAttempt) {
    for (const bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        std::filesystem::remove_all(dir);  // a fresh player each time
        std::filesystem::create_directories(dir);
        engine::TestHarness h;
        IntoLevelOne(h);
        ASSERT_TRUE(uitest::WaitFor(h, "Hint"));
        const engine::Ref<game::LevelController> attempt(Level());  // null once that attempt is gone
        ASSERT_TRUE(uitest::Click(h, "Hint"));
        ASSERT_TRUE(uitest::WaitFor(h, "CloseAd"));
        h.Seconds(watch ? engine::HouseAdCard::VIDEO_SECONDS + 0.1f : 1.0f);
        ASSERT_TRUE(uitest::Click(h, "CloseAd"));
        h.Frames(2);
        auto* ghost = h.engine().FindObjectOfType<game::SolutionGhost>();
        if (!watch) {
            EXPECT_EQ(ghost, nullptr);
            continue;
        }
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->strokes.size(), game::LevelCatalogue::Get().FileOf(1).solution.size());
        for (auto& stroke : ghost->strokes)
            for (auto& dot : stroke.dots) {
                ASSERT_NE(dot.get(), nullptr);
                EXPECT_EQ(dot->GetComponent<engine::Collider>(), nullptr)
                    << "the heart must not ride the ghost";
            }
        EXPECT_EQ(&ghost->gameObject().scene(), &attempt->gameObject().scene());
        EXPECT_FALSE(uitest::Ready("Hint")) << "this attempt has its guide";
        // A restart is a new attempt: the guide goes with the old one and the hint comes back.
        ASSERT_TRUE(uitest::Click(h, "RestartLevelButton"));
        ASSERT_TRUE(h.RunUntil([&] { return !attempt && Level(); }, 120));
        h.Frames(2);
        EXPECT_EQ(h.engine().FindObjectOfType<game::SolutionGhost>(), nullptr);
        EXPECT_TRUE(uitest::WaitFor(h, "Hint"));
    }
}

TEST_F(AdsFlowTest, DeveloperRunsStartNoOutsideServiceEvenWithConsent) {
    // Consent is written straight into the save file before the engine starts, so a lack of
    // consent cannot be what keeps the services away.
    game::GameState consenting;
    consenting.Init();
    consenting.CreateDefaultData();
    consenting.playerConfigSG.coppaAccepted = true;
    std::vector<uint8_t> bytes;
    game::SaveCodec::Encode(consenting, bytes);
    ASSERT_TRUE(engine::Files::ReplaceAtomically(game::DataManager::StateFilePath(), bytes));

    engine::TestHarness h;
    game::RegisterScenes(h.engine());
    // BootLevel goes straight into the level, where the other tests use BootGame and the player's
    // way in.
    ASSERT_TRUE(game::BootLevel(h.engine(), 1));
    ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
    // Leaves time for a service that starts late to show itself before its absence is checked.
    h.Seconds(3);
    EXPECT_EQ(h.engine().GetSystem<engine::AdsProvider>(), nullptr);
    EXPECT_EQ(game::Singleton<game::AdsManager>::instance(), nullptr);
    EXPECT_FALSE(uitest::Ready("Banner"));
    EXPECT_FALSE(uitest::Ready("Hint"));
    // With no banner, no strip at the bottom of the screen is reserved.
    EXPECT_EQ(engine::Screen::bottomInset(), 0);
}

}  // namespace
