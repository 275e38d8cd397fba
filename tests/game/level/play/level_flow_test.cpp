// Whole level flow with the real game and level controllers on a minimal level scene.
#include <gtest/gtest.h>

#include "engine/core/object_api.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/characters.hpp"
#include "src/actors/hearts.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/data/level_database.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_controller.hpp"
#include "src/progression/game_state.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/social_manager.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/top_bar_ui.hpp"

using namespace game;
using engine::Engine;
using engine::Scene;
using engine::SceneManager;
using engine::TestHarness;
using State = LevelController::State;

namespace {

// The two level scenes take the indices after it, 6 and 7. LevelData::sceneIndex and the scene
// registrations in SetUp must agree on them, and the tests use the same numbers with SceneManager.
constexpr int MENU = 5;

// Records what the game controller hands the gameplay screen instead of showing anything.
struct RecordingGameplayUI : GameplayUI {
    // Starts at -1 so that a win with no stars can be told from no win screen at all.
    int shownWinStars = -1;
    bool returnedToMenu = false;
    int endScreens = 0;
    void Win(int stars) override { shownWinStars = stars; }
    void ShowEndScreen() override { ++endScreens; }
    void BackToLevelsSelection() override { returnedToMenu = true; }
};

// The overrides don't call the base class, so an outcome is counted without running the heart's
// own reaction to it.
struct CountingGoodHeart : GoodHeartController {
    int deaths = 0, wins = 0;
    void Death() override { ++deaths; }
    void Win() override { ++wins; }
};

// Two scenes are loaded at once. The menu scene holds the game controller, the drawing and the
// screens, and stays for the whole test, so gc and ui can be kept as plain pointers. The level
// scene is rebuilt on each restart, so its controller and heart have to be fetched again through
// level() and heart().
class LevelFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The levels are filled in before any scene loads, because the level scenes keep pointers
        // into db.levels; a later push_back could move the elements and leave those pointers
        // dangling.
        for (int i = 0; i < 2; ++i) {
            LevelData d;
            d.id = "level_0" + std::to_string(i + 1);
            d.levelNumber = i + 1;
            d.sceneIndex = 6 + i;
            d.colorPairData = {"pair", {1, 0, 0, 1}, {0, 0, 1, 1}};
            db.levels.push_back(d);
        }
        auto& cat = h.engine().catalogue();
        // The builder runs when the scene is loaded, not here. It sets the fixture's ui, but its
        // local gc hides the member of that name, which is why SetUp looks the controller up again
        // after the load.
        cat.Register(MENU, "MainMenu", [this](Scene& s) {
            auto* drawGo = s.CreateGameObject("Draw");
            auto* draw = drawGo->AddComponent<Draw>();
            ui = s.CreateGameObject("GameplayUI")->AddComponent<RecordingGameplayUI>();
            auto* barGo = s.CreateGameObject("TopBar");
            auto* bar = barGo->AddComponent<TopBarUI>();
            bar->graphicRayCaster.Reset(barGo->AddComponent<engine::GraphicRaycaster>());
            auto* gcGo = s.CreateGameObject("GameController");
            auto* gc = gcGo->AddComponent<GameController>();
            gc->gameplayConfig = &config;
            gc->levelDatabase = &db;
            gc->drawController.Reset(draw);
            gc->gameplayUI.Reset(ui);
            gc->topBarUI.Reset(bar);
            gcGo->SetActive(false);  // outside gameplay until InitGameplay
        });
        for (int i = 0; i < 2; ++i) {
            // i is captured by value because the loop is over by the time the scene is built. The
            // builder runs again on a restart, which is what gives the new attempt fresh objects.
            cat.Register(6 + i, "level", [this, i](Scene& s) {
                auto* lc = s.CreateGameObject("LevelController")->AddComponent<LevelController>();
                lc->levelData = &db.levels[i];
                lc->srcCharacter = s.CreateGameObject("Src")->AddComponent<SrcCharacter>();
                lc->dstCharacter = s.CreateGameObject("Dst")->AddComponent<DstCharacter>();
                lc->goodHeart = s.CreateGameObject("Heart")->AddComponent<CountingGoodHeart>();
                lc->buildingsController =
                    s.CreateGameObject("Buildings")->AddComponent<BuildingsController>();
                lc->gameplayElements = {lc->srcCharacter, lc->dstCharacter, lc->goodHeart};
            });
        }
        h.engine().LoadSceneImmediately(MENU);
        gc = h.engine().GetScene(MENU)->Find("GameController")->GetComponent<GameController>();
        EnterLevel(6);
    }

    void EnterLevel(int index) {
        // As the level grid does: gameplay starts on the load's completion, before the level's
        // controller starts (in the same step) and registers itself.
        auto op = SceneManager::LoadSceneAsync(index);
        engine::Connection started =
            op->completed.Add([this](engine::AsyncOperation&) { gc->InitGameplay(); });
        h.RunUntil([&] { return op->isDone; });
        h.Frame();
    }

    // Null while no level is registered, for instance between the unloading of one level and the
    // start of the next.
    LevelController* level() { return gc->GetCurrentLevelController(); }
    // The cast holds because the level scenes built in SetUp put a CountingGoodHeart in this
    // field.
    CountingGoodHeart* heart() { return static_cast<CountingGoodHeart*>(level()->goodHeart); }
    Draw* draw() { return gc->drawController.get(); }

    // Frames until the registered level controller changes; returns the number of seconds it took.
    // (A Ref, not a pointer: the new controller may reuse the old one's address.)
    float SecondsUntilNewLevel(float limit = 10) {
        engine::Ref<LevelController> before(level());
        int frames = 0;
        // Both conditions are needed: the old controller has to be gone and a new one registered.
        // If that doesn't happen the loop gives up at the limit, so a limit of 1 runs 60 frames
        // and returns 1.0, which a test can read as "no new level came".
        while ((before || level() == nullptr) && frames < limit * 60) {
            h.Frame();
            ++frames;
        }
        return frames / 60.0f;
    }

    TestHarness h;
    LevelDatabase db;
    GameplayConfig config;
    GameController* gc = nullptr;
    RecordingGameplayUI* ui = nullptr;
};

TEST_F(LevelFlowTest, RegistersInitialisesAndLaunchesOnTheFirstLineOnly) {
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->GetState(), State::WAITING_FOR_LINE);
    EXPECT_TRUE(draw()->drawEnabled);
    // With swapColors left off, the source character gets color01 and the destination color02.
    EXPECT_EQ(level()->srcCharacter->tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(level()->dstCharacter->tint, (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(heart()->speed, config.speed);
    // The config states gravity as a downward pull, so physics gets it negated on y.
    EXPECT_EQ(engine::Physics::gravity(), (engine::Vector3{0, -config.gravity, 0}));
    RailObject::OnLineDrawn().Raise();
    EXPECT_EQ(level()->GetState(), State::HEART_LAUNCHED);
    EXPECT_TRUE(heart()->launched);
    // Cleared by hand so that a second launch would show by setting it again.
    heart()->launched = false;
    RailObject::OnLineDrawn().Raise();
    EXPECT_FALSE(heart()->launched) << "later rails launch nothing";
}

TEST_F(LevelFlowTest, FailureRestartsTwoSecondsLaterWithAFreshController) {
    // The line and the star come before the failure so that the reloaded level has something to
    // forget: back to waiting for a line, and from one star to none.
    RailObject::OnLineDrawn().Raise();
    level()->StarCollected();
    level()->Death();
    EXPECT_EQ(level()->GetState(), State::RUNNING_DEATH_ANIMATION);
    EXPECT_EQ(heart()->deaths, 1);
    float took = SecondsUntilNewLevel();
    // Two seconds are 120 frames here, and the tolerance allows about 6 frames for the reload.
    EXPECT_NEAR(took, 2.0f, 0.1f);
    ASSERT_NE(level(), nullptr);
    EXPECT_EQ(level()->GetState(), State::WAITING_FOR_LINE);
    EXPECT_EQ(level()->GetStarsCollectedOnPlay(), 0) << "stars of a failed attempt are forgotten";
    EXPECT_TRUE(draw()->drawEnabled);
}

TEST_F(LevelFlowTest, OutcomeDelaysCountScaledTimeOnly) {
    level()->Death();
    // Five seconds of frames at scale 0 are well past the two-second delay, yet the controller
    // must survive them. Once the scale is back at 1 the full two seconds are still to run, which
    // shows that none of the frozen time was counted.
    engine::Time::SetTimeScale(0);
    engine::Ref<LevelController> before(level());
    h.Seconds(5);
    EXPECT_TRUE(before);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(SecondsUntilNewLevel(), 2.0f, 0.1f);
}

TEST_F(LevelFlowTest, ASecondFailureReplacesThePendingDelay) {
    level()->Death();
    // If the first delay were still running, the restart would come 0.5 seconds after the second
    // failure. Measuring 2 seconds from there shows that the wait began anew.
    h.Seconds(1.5f);
    WrongCharacter* wrong = h.engine().GetScene(6)->CreateGameObject("Wrong")->AddComponent<WrongCharacter>();
    level()->LevelFailedWrongCharacter(wrong);
    EXPECT_EQ(level()->GetState(), State::RUNNING_WRONG_CHARACTER_ANIMATION);
    EXPECT_NEAR(SecondsUntilNewLevel(), 2.0f, 0.1f);
}

TEST_F(LevelFlowTest, NotRestartKeepsAFailedLevelInPlace) {
    gc->notRestart = true;
    engine::Ref<LevelController> before(level());
    level()->Death();
    // Twice the usual delay, so a restart that was merely late would show as well.
    h.Seconds(4);
    EXPECT_TRUE(before);
    EXPECT_EQ(level()->GetState(), State::RUNNING_DEATH_ANIMATION);
    level()->Restart();
    h.Frames(3);
    EXPECT_TRUE(before) << "a heart leaving the play area does not restart it either";
}

TEST_F(LevelFlowTest, WinShowsTheWinScreenThenNextLevelAdvancesAndTheLastEndsOnTheEndScreen) {
    RailObject::OnLineDrawn().Raise();
    level()->StarCollected();
    level()->StarCollected();
    level()->Win();
    EXPECT_FALSE(draw()->drawEnabled);
    EXPECT_FALSE(gc->topBarUI->IsInteractable());
    // Just past the two-second delay between the win and its screen.
    h.Seconds(2.1f);
    EXPECT_EQ(level()->GetState(), State::LEVEL_PASSED);
    EXPECT_EQ(ui->shownWinStars, 2);

    // The change of level takes two frames: after the first the old scene is still loaded and
    // drawing stays off, after the second level 7 has replaced level 6.
    gc->NextLevel();
    h.Frame();
    EXPECT_TRUE(SceneManager::IsLoaded(6)) << "the passed level shows until the next takes its place";
    EXPECT_FALSE(SceneManager::IsLoaded(7));
    EXPECT_FALSE(draw()->drawEnabled) << "until the new level enables it";
    h.Frame();
    EXPECT_FALSE(SceneManager::IsLoaded(6));
    EXPECT_TRUE(SceneManager::IsLoaded(7));
    SecondsUntilNewLevel();
    EXPECT_EQ(level()->levelData->levelNumber, 2);
    EXPECT_TRUE(draw()->drawEnabled);
    EXPECT_EQ(ui->endScreens, 0);

    // LevelDatabase::GetNextLevel wraps from the last level to the first, so the game controller
    // has to stop here itself. The counter shows that the next-level event isn't raised for the
    // end screen.
    int nextLevels = 0;
    engine::Connection counting = GameController::OnNextLevel().Add([&] { ++nextLevels; });
    gc->NextLevel();
    EXPECT_EQ(ui->endScreens, 1) << "the last level's next leads to the end screen";
    EXPECT_GE(SecondsUntilNewLevel(1), 1.0f) << "and starts no level";
    EXPECT_EQ(level()->levelData->levelNumber, 2);
    EXPECT_TRUE(SceneManager::IsLoaded(7)) << "the level stays behind the end screen";
    EXPECT_EQ(nextLevels, 0);
    EXPECT_FALSE(draw()->drawEnabled);
    gc->BackToLevelsSelection();  // the end screen's button, the back action's way
    h.Frame();
    EXPECT_FALSE(SceneManager::IsLoaded(7));
    EXPECT_TRUE(ui->returnedToMenu);
}

// Records the upload a win asks for, as if signed in.
class RecordingSocial : public SocialManager {
public:
    // The completion callback is ignored, so nothing that waits for the upload to finish will run.
    void UploadScore(int64_t score, const std::string& leaderboardID, std::function<void()>) override {
        lastScore = score;
        lastLeaderboardID = leaderboardID;
    }
    // No real total is negative, so -1 means that nothing was uploaded.
    int64_t lastScore = -1;
    std::string lastLeaderboardID;
};

TEST_F(LevelFlowTest, WinRecordsThePassAndUploadsTheTotalIncludingIt) {
    // The order matters: the progression needs its database and default data before the game
    // controller gets it, and the controller needs it before the restart, because the level
    // registers while loading. The social manager sits in the menu scene, so reloading the level
    // doesn't remove it.
    GameState state;
    state.Init();
    PlayerProgression progression;
    progression.levelDatabase = &db;
    progression.SetDefaultData(state);
    progression.OverwriteData();
    gc->playerProgression = &progression;
    auto* social = h.engine().GetScene(MENU)->CreateGameObject("Social")->AddComponent<RecordingSocial>();
    gc->Restart();  // the reloaded level registers with the progression
    SecondsUntilNewLevel();
    ASSERT_EQ(level()->levelData->levelNumber, 1);
    for (int i = 0; i < 3; ++i) level()->StarCollected();
    level()->Win();
    // Checked straight after Win with no frames run, so the pass must be recorded and uploaded
    // inside that call, not after the two-second delay.
    EXPECT_EQ(progression.GetNumStarsColllected(), 3);
    EXPECT_TRUE(progression.IsUnlocked(db.levels[1]));
    EXPECT_EQ(social->lastScore, 3) << "the total after this level's pass, not this attempt's stars";
}

// Unlike an ordinary win, this one leaves the top bar and drawing enabled and skips the win
// screen's two-second wait: the new level is there in under 12 frames.
TEST_F(LevelFlowTest, TestingLevelWinRestartsAtOnce) {
    gc->testingLevel = true;
    level()->Win();
    EXPECT_TRUE(gc->topBarUI->IsInteractable());
    EXPECT_TRUE(draw()->drawEnabled);
    EXPECT_LT(SecondsUntilNewLevel(), 0.2f);
}

TEST_F(LevelFlowTest, BackToLevelsSelectionUnloadsAndHidesGameplay) {
    // The game controller's object ends up inactive, the state the menu scene gave it before
    // InitGameplay.
    gc->BackToLevelsSelection();
    h.Frame();
    EXPECT_FALSE(SceneManager::IsLoaded(6));
    EXPECT_FALSE(gc->gameObject().activeSelf());
    EXPECT_TRUE(ui->returnedToMenu);
}

// Twenty levels at three stars each make 60. The vector counts from 0 and the levels from 1, so
// levels[19] is level 20 and wraps to 1, while levels[4] is level 5 and leads to 6. Ids match by
// exact case, and an unknown id gives null.
TEST(LevelDatabaseTest, LookupsWrapAndTotals) {
    LevelDatabase db;
    for (int i = 1; i <= 20; ++i) {
        LevelData d;
        d.id = "level_" + std::to_string(i);
        d.levelNumber = i;
        d.sceneIndex = 5 + i;
        db.levels.push_back(d);
    }
    EXPECT_EQ(db.GetNumTotalStars(), 60);
    EXPECT_EQ(db.GetNextLevel(db.levels[19]).levelNumber, 1);
    EXPECT_EQ(db.GetNextLevel(db.levels[4]).levelNumber, 6);
    EXPECT_EQ(db.GetLevelByID("level_7")->levelNumber, 7);
    EXPECT_EQ(db.GetLevelByID("LEVEL_7"), nullptr);
    EXPECT_EQ(db.GetLevelByNumber(3).id, "level_3");
}

// The roles are worked out from the flag on each call, so setting swapColors later takes effect at
// once and the colour pair itself stays as it was.
TEST(LevelDataTest, SwapColorsExchangesRoles) {
    LevelData d;
    d.colorPairData = {"p", {1, 0, 0, 1}, {0, 1, 0, 1}};
    EXPECT_EQ(d.GetSrcColor(), d.colorPairData.color01);
    d.swapColors = true;
    EXPECT_EQ(d.GetSrcColor(), d.colorPairData.color02);
    EXPECT_EQ(d.GetDstColor(), d.colorPairData.color01);
}

}  // namespace
