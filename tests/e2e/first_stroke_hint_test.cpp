// A new player on the first level, through the menus with consent given (banner and hint on):
// after a few seconds without a stroke a hand draws the solution and fades, it is gone the moment
// the player draws, and it never comes back once the level is passed.
#include "src/level/play/first_stroke_hint.hpp"

#include <gtest/gtest.h>

#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/app/boot.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/level/play/solution_ghost.hpp"
#include "support/scratch_folder.hpp"

namespace {

using game::FirstStrokeHint;
using game::Vector3;

class FirstStrokeHintTest : public testsupport::ScratchFolderTest {
protected:
    engine::TestHarness h;

    void IntoLevelOne(bool fromTapToStart) {
        for (const char* step : {"GoToLevelSelection", "Level 1"}) {
            if (!fromTapToStart && std::string(step) == "GoToLevelSelection") continue;
            ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
            ASSERT_TRUE(uitest::Click(h, step)) << step;
        }
        ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
        h.Frame();
    }
    static game::LevelController* Level() {
        auto* gc = game::Singleton<game::GameController>::instance();
        return gc ? gc->GetCurrentLevelController() : nullptr;
    }
    static engine::SpriteRenderer* Hand() {
        auto* teach = engine::Engine::Current().FindObjectOfType<FirstStrokeHint>();
        return teach ? teach->hand.get() : nullptr;
    }
    engine::Vector2 OnScreen(Vector3 world) const {
        const Vector3 s = Level()->levelCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(FirstStrokeHintTest, AHandDrawsTheSolutionUntilThePlayerDrawsOrHasPassedTheLevel) {
    game::RegisterScenes(h.engine());
    game::BootGame(h.engine());
    ASSERT_TRUE(uitest::WaitFor(h, "Yes"));
    ASSERT_TRUE(uitest::Click(h, "Yes"));
    IntoLevelOne(true);
    const game::LevelFile& file = game::LevelCatalogue::Get().FileOf(1);

    // Idle: nothing at first, then the hand, which moves along the ghost and fades away.
    h.Seconds(FirstStrokeHint::IDLE_SECONDS - 0.3f);
    EXPECT_EQ(Hand(), nullptr) << "too early";
    ASSERT_TRUE(h.RunUntil([] { return Hand() != nullptr; }, 60)) << "no hand after the idle spell";
    auto* teach = h.engine().FindObjectOfType<FirstStrokeHint>();
    ASSERT_NE(teach->ghost.get(), nullptr);
    EXPECT_EQ(teach->ghost->strokes.size(), file.solution.size());
    const game::LevelFile::Stroke& first = file.solution.front();
    h.Seconds(first.startTime + first.duration * 0.25f);
    const Vector3 early = Hand()->transform().position();
    EXPECT_EQ(Hand()->sprite.name(), "ui_hand_02") << "pressed while it draws";
    h.Seconds(first.duration * 0.5f);
    const Vector3 later = Hand()->transform().position();
    const Vector3 drawn = game::PointAlong(first.points, 0.75f) - game::PointAlong(first.points, 0.25f);
    EXPECT_NEAR((later - early).x, drawn.x, 0.2f);
    EXPECT_NEAR((later - early).y, drawn.y, 0.2f);
    ASSERT_TRUE(h.RunUntil([] { return Hand() == nullptr; }, 60 * 6)) << "the hand never faded";

    // It comes back after another idle spell, and goes the moment a stroke starts.
    ASSERT_TRUE(h.RunUntil([] { return Hand() != nullptr; }, 60 * 4));
    const engine::Vector2 from = OnScreen(first.points.front());
    h.PointerDown(from);
    h.Frame();
    h.Frame();
    EXPECT_EQ(Hand(), nullptr) << "still there while the player draws";
    EXPECT_EQ(h.engine().FindObjectOfType<game::SolutionGhost>(), nullptr);

    // The player finishes the solution and wins; level 1 is passed, so it stays quiet from now on.
    const int frames = 20;
    for (int i = 1; i <= frames; ++i) {
        h.PointerMove(OnScreen(game::PointAlong(first.points, static_cast<float>(i) / frames)));
        h.Frame();
    }
    h.PointerUp(OnScreen(first.points.back()));
    ASSERT_TRUE(uitest::WaitFor(h, "Next"));
    ASSERT_TRUE(uitest::Click(h, "BackToLevelsSelection"));
    IntoLevelOne(false);
    h.Seconds(FirstStrokeHint::IDLE_SECONDS * 2);
    EXPECT_EQ(Hand(), nullptr) << "level 1 is passed";
}

}  // namespace
