// Engines alive at once, or one after another, in one process (tools and tests make them): each
// plays as if it were alone, and nothing one of them changes reaches another.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/content_path.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/random.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/sdk/analytics_service.hpp"
#include "src/actors/gameplay_element.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_result_watcher.hpp"
#include "src/app/level_validation.hpp"
#include "src/app/solution_starter.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"
#include "support/scratch_folder.hpp"

namespace {

using game::LevelCatalogue;
using game::LevelRunResult;

class EnginesTest : public testsupport::ScratchFolderTest {};

// One level played by its solution in an engine of its own, frame by frame from outside.
struct LevelInEngine {
    engine::TestHarness h;
    game::LevelResultWatcher* watcher = nullptr;

    LevelInEngine(int level, const std::filesystem::path& data) {
        engine::DataFolder::SetPath(data.string());  // this engine's save alone
        game::RegisterScenes(h.engine());
        EXPECT_TRUE(game::BootLevel(h.engine(), level));
        watcher = game::LevelResultWatcher::Create(h.engine(), level);
        game::SolutionStarter::Create(h.engine(), LevelCatalogue::Get().FileOf(level).solution, level);
    }
};

void ExpectSameRun(const LevelRunResult& got, const LevelRunResult& alone) {
    EXPECT_TRUE(got.won) << game::ResultLine(got);
    EXPECT_EQ(got.stars, alone.stars) << game::ResultLine(got);
    EXPECT_FLOAT_EQ(got.simulatedSeconds, alone.simulatedSeconds) << game::ResultLine(got);
}

// The level's solution played in an engine of nobody else's, with the rails it drew.
LevelRunResult Alone(int level, int* linesDrawn = nullptr) {
    engine::Connection lines;
    const LevelRunResult r =
        game::RunLevel(level, LevelCatalogue::Get().FileOf(level).solution, 30, [&](game::LevelController&) {
            if (linesDrawn) lines = game::RailObject::OnLineDrawn().Add([linesDrawn] { ++*linesDrawn; });
        });
    EXPECT_TRUE(r.won) << game::ResultLine(r);
    return r;
}

TEST_F(EnginesTest, TwoEnginesTakingTurnsFrameByFrameEachPlayTheirLevelAsAlone) {
    const LevelRunResult alone1 = Alone(1), alone2 = Alone(2);

    LevelInEngine first(1, dir / "first");
    first.h.Frames(3);  // its singletons are found and cached before the second engine exists
    LevelInEngine second(2, dir / "second");
    for (int frame = 0; frame < 6000 && !(first.watcher->decided() && second.watcher->decided()); ++frame) {
        first.h.Frame();
        second.h.Frame();
    }
    ExpectSameRun(first.watcher->result(), alone1);
    ExpectSameRun(second.watcher->result(), alone2);
    EXPECT_TRUE(std::filesystem::exists(dir / "first" / "gameData.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "second" / "gameData.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "gameData.dat")) << "each engine keeps its own save";
}

// A tool's way: a whole level run in a fresh engine from inside another engine's frame.
struct NestedRun : engine::Component {
    std::optional<LevelRunResult> result;
    void Update() override {
        if (!result) result = game::RunLevel(2, LevelCatalogue::Get().FileOf(2).solution);
    }
};

TEST_F(EnginesTest, ALevelPlayedInsideAnotherEnginesFrameLeavesThatEnginesLevelAlone) {
    int aloneLines = 0;
    const LevelRunResult alone1 = Alone(1, &aloneLines), alone2 = Alone(2);
    ASSERT_GE(aloneLines, 1);
    ASSERT_GE(alone2.stars, 1);

    LevelInEngine outer(1, dir / "outer");
    int outerLines = 0, outerStars = 0;
    engine::Connection lines = game::RailObject::OnLineDrawn().Add([&] { ++outerLines; });
    engine::Connection stars = game::LevelController::OnStarCollected().Add([&](int) { ++outerStars; });
    ASSERT_TRUE(outer.h.RunUntil([&] { return outer.watcher->ready(); }, 600));
    game::GameController* outerController = game::Singleton<game::GameController>::instance();
    ASSERT_NE(outerController, nullptr);
    outer.h.Frames(20);  // the outer level is under way

    auto* nested = outer.h.engine().persistentScene().CreateGameObject("Nested")->AddComponent<NestedRun>();
    outer.h.Frame();
    ASSERT_TRUE(nested->result);
    ExpectSameRun(*nested->result, alone2);
    EXPECT_EQ(game::Singleton<game::GameController>::instance(), outerController);
    EXPECT_EQ(engine::DataFolder::Path(), (dir / "outer").string());

    ASSERT_TRUE(outer.h.RunUntil([&] { return outer.watcher->decided(); }, 6000));
    ExpectSameRun(outer.watcher->result(), alone1);
    EXPECT_EQ(outerLines, aloneLines) << "the outer engine heard its own rails only";
    EXPECT_EQ(outerStars, alone1.stars) << "and its own stars";
}

// What one engine may change about the game, changed in one and looked at in another.
std::array<float, 3> Draws() {
    return {engine::Random::value(), engine::Random::value(), engine::Random::value()};
}

// The tuning a level falls back on when given none, as its actors see it.
struct TuningProbe : game::GameplayElement {
    const game::GameplayConfig* seen() const { return gameplayConfig; }
};
game::GameplayConfig& DefaultTuning() {
    auto* level = engine::CreateGameObject("Level")->AddComponent<game::LevelController>();
    auto* probe = level->gameObject().AddComponent<TuningProbe>();
    level->gameplayElements.push_back(probe);
    level->Init(nullptr, nullptr);
    return const_cast<game::GameplayConfig&>(*probe->seen());  // a tuning screen's edit
}

// Changes everything from inside the running engine; the connection stays subscribed.
engine::Connection ChangeEverything(const std::filesystem::path& elsewhere, int* linesHeard) {
    engine::Random::InitState(99);
    Draws();
    engine::AnalyticsService::SetRejectEvents(true);
    EXPECT_FALSE(engine::AnalyticsService::SendCustomEvent("refused", {}));
    DefaultTuning().speed = 99;
    engine::SetContentDir(elsewhere.string());
    engine::DataFolder::SetPath((elsewhere / "data").string());
    EXPECT_EQ(LevelCatalogue::Get().files().size(), 1u) << "the levels of the folder now set";
    return game::RailObject::OnLineDrawn().Add([linesHeard] { ++*linesHeard; });
}

TEST_F(EnginesTest, WhatOneEngineChangesNoOtherEngineSees) {
    std::array<float, 3> freshDraws{};
    {
        engine::TestHarness reference;
        freshDraws = Draws();
    }
    const std::string contentDir = engine::ContentDir();
    const size_t levelCount = LevelCatalogue::Get().files().size();
    ASSERT_GT(levelCount, 1u);
    // Another content folder, of one level.
    const auto elsewhere = dir / "elsewhere";
    std::filesystem::create_directories(elsewhere / "levels");
    std::filesystem::copy_file(contentDir + "/levels/level_01.json", elsewhere / "levels" / "level_01.json");

    auto expectNoneOfIt = [&](const int& linesHeard) {
        EXPECT_EQ(Draws(), freshDraws);
        EXPECT_TRUE(engine::AnalyticsService::SendCustomEvent("accepted", {}));
        EXPECT_EQ(DefaultTuning().speed, game::GameplayConfig{}.speed);
        EXPECT_EQ(engine::ContentDir(), contentDir);
        EXPECT_EQ(LevelCatalogue::Get().files().size(), levelCount);
        EXPECT_EQ(engine::DataFolder::Path(), dir.string());
        game::RailObject::OnLineDrawn().Raise();
        EXPECT_EQ(linesHeard, 0);
    };
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "the changing engine inside the other" : "one engine after the other");
        int linesHeard = 0;
        engine::Connection left;
        if (nested) {
            engine::TestHarness outer;
            {
                engine::TestHarness inner;
                left = ChangeEverything(elsewhere, &linesHeard);
            }
            expectNoneOfIt(linesHeard);
        } else {
            {
                engine::TestHarness first;
                left = ChangeEverything(elsewhere, &linesHeard);
            }
            engine::TestHarness second;
            expectNoneOfIt(linesHeard);
        }
    }
    EXPECT_EQ(engine::ContentDir(), contentDir) << "nor the start-up setting outside any engine";
    EXPECT_EQ(engine::DataFolder::Path(), dir.string());
}

}  // namespace
