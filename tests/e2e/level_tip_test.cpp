// A level's tip, in the game as booted: shown as the level starts and faded out a few
// seconds later in its own row under the bar, absent from levels without one, and never in the
// way of a stroke.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tree.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_start.hpp"
#include "src/app/scratch_data_folder.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/ui/level_tip_ui.hpp"

namespace {

using game::LevelCatalogue;
using game::LevelController;
using game::LevelTipUI;

constexpr int LEVEL_WITH_TIP = 6;     // the first no-drawing zone
constexpr int LEVEL_WITHOUT_TIP = 8;  // nothing new to say

class LevelTipTest : public ::testing::Test {
protected:
    // Boots level N as the executable does and runs until the level has started; with `picture`,
    // headless with a (small) picture, so that text is laid out and can be measured.
    LevelController* Boot(int levelNumber, bool picture = false) {
        if (picture) {
            engine::RenderConfig config;
            config.headless = true;
            config.width = 270;
            config.height = 480;
            h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
        }
        engine::DataFolder::SetPath(scratch.path());
        game::RegisterScenes(h.engine());
        EXPECT_TRUE(game::BootLevel(h.engine(), levelNumber));
        LevelController* level = game::RunUntilLevelStarts(h);
        return level;
    }

    static std::optional<engine::UiElement> Visible(const std::string& name) {
        for (engine::UiElement& e : engine::CollectVisibleUi())
            if (e.name == name) return e;
        return std::nullopt;
    }

    game::ScratchDataFolder scratch;
    engine::TestHarness h;
};

TEST_F(LevelTipTest, ShowsTheLevelsTipAtItsStartThenFadesItOut) {
    ASSERT_NE(Boot(LEVEL_WITH_TIP), nullptr);
    const std::string& tip = LevelCatalogue::Get().FileOf(LEVEL_WITH_TIP).tip;
    ASSERT_FALSE(tip.empty());

    h.Frame();
    auto* tipUI = engine::Engine::Current().FindObjectOfType<LevelTipUI>();
    ASSERT_NE(tipUI, nullptr);
    EXPECT_TRUE(tipUI->IsShowing());
    h.Seconds(LevelTipUI::FADE_SECONDS + 0.1f);
    const auto shown = Visible("Tip");
    ASSERT_TRUE(shown) << "the tip is on screen once faded in";
    EXPECT_FALSE(shown->takesClicks);
    const auto text = Visible("TipText");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, tip);

    h.Seconds(LevelTipUI::HOLD_SECONDS - 0.5f);
    EXPECT_TRUE(Visible("Tip")) << "still readable";
    h.Seconds(0.5f + LevelTipUI::FADE_SECONDS + 0.1f);
    EXPECT_FALSE(Visible("Tip")) << "gone a few seconds in";
    EXPECT_FALSE(tipUI->IsShowing());
}

TEST_F(LevelTipTest, EveryShippedTipFitsItsOneLine) {
    ASSERT_NE(Boot(LEVEL_WITH_TIP, true), nullptr);
    h.Seconds(LevelTipUI::FADE_SECONDS + 0.1f);
    auto* tipUI = engine::Engine::Current().FindObjectOfType<LevelTipUI>();
    ASSERT_NE(tipUI, nullptr);
    const auto label = Visible("TipText");
    ASSERT_TRUE(label);
    int tips = 0;
    for (const auto& file : LevelCatalogue::Get().files()) {
        if (file.tip.empty()) continue;
        ++tips;
        tipUI->label->text = file.tip;
        h.Frame();
        EXPECT_LE(tipUI->label->renderedSize().x, label->rect.width) << file.id << ": \"" << file.tip << "\"";
    }
    EXPECT_GT(tips, 0);
}

TEST_F(LevelTipTest, ALevelWithoutATipShowsNone) {
    ASSERT_NE(Boot(LEVEL_WITHOUT_TIP), nullptr);
    ASSERT_TRUE(LevelCatalogue::Get().FileOf(LEVEL_WITHOUT_TIP).tip.empty());
    for (int i = 0; i < 60; ++i) {
        h.Frame();
        ASSERT_FALSE(Visible("Tip")) << "frame " << i;
    }
}

// The tip has a row of its own under the bar, clear of the level: a stroke started right under
// it, below the middle of the tip, draws.
TEST_F(LevelTipTest, AStrokeStartedJustUnderTheTipDraws) {
    LevelController* level = Boot(LEVEL_WITH_TIP);
    ASSERT_NE(level, nullptr);
    h.Seconds(LevelTipUI::FADE_SECONDS + 0.1f);
    const auto shown = Visible("Tip");
    const auto row = Visible("HudRow");
    ASSERT_TRUE(shown);
    ASSERT_TRUE(row);
    EXPECT_GE(shown->rect.y, row->rect.y) << "the tip lies in its row";

    // From under the middle of the tip down to the right, clear of the level's no-drawing zone.
    const engine::Vector2 from{shown->rect.center().x, row->rect.y - 2};
    h.PointerDown(from);
    h.Frame();
    for (int i = 1; i <= 8; ++i) {
        h.PointerMove({from.x + 30.0f * i, from.y - 40.0f * i});
        h.Frame();
    }
    EXPECT_TRUE(Visible("Tip")) << "the tip was there all along";
    h.PointerUp({from.x + 240, from.y - 320});
    h.Frames(2);
    EXPECT_EQ(level->GetState(), LevelController::State::HEART_LAUNCHED)
        << "the stroke became a rail and threw the heart";
}

}  // namespace
