/*
 * Checks that the analytics manager writes nothing to the service's queue file until Init has run,
 * and that nothing from before turns up later. Loading the registered scene is what creates the
 * manager, so the test body finds it ready and compares the whole file with the expected lines.
 */
#include "src/services/analytics_manager.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/sdk/analytics_service.hpp"
#include "src/common/singleton.hpp"
#include "support/scratch_folder.hpp"

namespace {

class AnalyticsManagerTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        h.engine().catalogue().Register(1, "services", [this](engine::Scene& s) {
            manager = s.CreateGameObject("Analytics")->AddComponent<game::AnalyticsManager>();
        });
        h.engine().LoadSceneImmediately(1);
    }
    // With no file the result is an empty string, which is why the check before consent asks
    // whether the file exists instead.
    static std::string Queue() {
        std::ifstream in(engine::AnalyticsService::QueuePath());
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    engine::TestHarness h;
    game::AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, NothingIsReportedBeforeConsentAndEventsAfterItReachTheService) {
    ASSERT_EQ(game::Singleton<game::AnalyticsManager>::instance(), manager);
    manager->LogLevelPassed(1, 3, 3);
    manager->LogLoggedPlayGames();
    EXPECT_FALSE(std::filesystem::exists(engine::AnalyticsService::QueuePath())) << "before consent";

    manager->Init();  // the data manager's consent check
    // Other numbers than before Init, so a held-back level event would show.
    manager->LogLevelPassed(2, 1, 4);
    manager->LogLoggedPlayGames();
    EXPECT_EQ(
        Queue(),
        "{\"name\":\"level_passed\",\"values\":{\"level_number\":2,\"level_stars\":1,\"total_stars\":4}}\n"
        "{\"name\":\"logged_play_games\",\"values\":{}}\n")
        << "only what came after consent, nothing held back from before";
}

}  // namespace
