// Every frame between a failed attempt and the next one shows the level: the scene swap of an
// automatic restart leaves no frame without the level's camera (a black play field).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/test_harness.hpp"
#include "engine/render/render_system.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_start.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "support/scratch_folder.hpp"

namespace {

constexpr int WIDTH = 180, HEIGHT = 320;

// Share of near-black pixels in the middle band of the picture (below the top bar, above the
// banner's strip).
double DarkShare(const std::vector<engine::Color32>& px, int w, int h) {
    long dark = 0, all = 0;
    for (int y = h * 20 / 100; y < h * 80 / 100; ++y)
        for (int x = 0; x < w; ++x, ++all) {
            const engine::Color32& c = px[static_cast<size_t>(y) * w + x];
            if (c.r < 24 && c.g < 24 && c.b < 24) ++dark;
        }
    return static_cast<double>(dark) / static_cast<double>(all);
}

class RestartFramesTest : public testsupport::ScratchFolderTest {};

TEST_F(RestartFramesTest, NoFrameOfAnAutomaticRestartHasABlackPlayField) {
    engine::TestHarness h;
    engine::RenderConfig config;
    config.headless = true;
    config.width = WIDTH;
    config.height = HEIGHT;
    auto* render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
    game::RegisterScenes(h.engine());
    ASSERT_TRUE(game::BootLevel(h.engine(), 4));
    ASSERT_NE(game::RunUntilLevelStarts(h), nullptr);
    std::vector<engine::Color32> px;
    for (int attempt = 0; attempt < 3; ++attempt) {
        game::LevelController* level = game::GameController::CurrentLevel();
        ASSERT_NE(level, nullptr);
        const engine::Ref<game::LevelController> before(level);
        // A stroke on the left, away from the throw (screen pixels): the heart falls and fails.
        h.PointerDown({100, 1500});
        h.Frame();
        for (int i = 1; i <= 6; ++i) {
            h.PointerMove({100.0f + 50.0f * i, 1500});
            h.Frame();
        }
        h.PointerUp({400, 1500});
        for (int i = 0; i < 900 && !(before == nullptr && game::GameController::CurrentLevel()); ++i) {
            h.Frame();
            int w = 0, hh = 0;
            ASSERT_TRUE(render->Capture(px, w, hh));
            EXPECT_LT(DarkShare(px, w, hh), 0.5) << "attempt " << attempt << ", frame " << i;
        }
        ASSERT_TRUE(before == nullptr) << "the level restarted";
        h.Frames(30);
    }
}

}  // namespace
