/*
 * Runs one attempt at a level, from the first finished rail to its result. Init hands the
 * configuration to the drawing code, elements, characters and hearts, then waits for a line;
 * OnLineDrawn launches the hearts, and the actors' reports move the state on. Win, Death and the
 * two LevelFailed methods go through StartOutcomeDelay, whose timer advances in Update and ends in
 * ShowWinScreen or Restart, while HeartLeftPlayArea restarts directly. The shared state decides
 * whether a finished line counts and whether the timer runs.
 */
#include "src/level/play/level_controller.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/sprite.hpp"
#include "src/actors/bad_character.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/buildings_controller.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/wrong_character.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/progression/player_progression.hpp"
#include "src/services/social_manager.hpp"

namespace game {

engine::Event<int>& LevelController::OnStarCollected() {
    // The local Key type keeps this event apart from other Event<int> objects in the per-engine
    // store.
    struct Key;
    return engine::PerEngine<engine::Event<int>, Key>();
}

void LevelController::OnEnable() {
    KeepWhileActive(RailObject::OnLineDrawn().Add([this] { OnLineDrawn(); }));
}

void LevelController::Start() {
    // Everything the level shows is ready before its first frame is drawn, whatever the workers'
    // pace: its animators asked for their pictures as they woke, after the build.
    engine::Sprite::FinishLoading();
    // Comes after the loading above, so the game controller is told of the level once its pictures
    // are ready.
    if (auto* gc = Singleton<GameController>::instance()) gc->LevelLoaded(this);
}

// Both arguments may be null: Win skips recording and the score upload without a progression, and
// a missing config is replaced by a default one held per engine.
void LevelController::Init(PlayerProgression* progression, GameplayConfig* config) {
    playerProgression = progression;
    gameplayConfig = config;
    struct DefaultsKey;
    if (!gameplayConfig) gameplayConfig = &engine::PerEngine<GameplayConfig, DefaultsKey>();
    const GameplayConfig& c = *gameplayConfig;

    if (auto* draw = Singleton<Draw>::instance()) {
        draw->Init(levelCamera, c.timeToLineOut);
        draw->EnableDraw();
    }
    // Elements receive this controller here so that they can report back to it; entries must not
    // be null. The characters get their colours afterwards, in a second Init of their own.
    for (GameplayElement* element : gameplayElements) element->Init(this, gameplayConfig);
    if (auto* draw = Singleton<Draw>::instance())
        for (RailObject* rail : preDrawnRailObjects) draw->CreatePreDrawnLine(rail);
    if (srcCharacter && levelData) srcCharacter->Init(levelData->GetSrcColor());
    if (dstCharacter && levelData) dstCharacter->Init(levelData->GetDstColor());
    if (badCharacter) {
        badCharacter->Init(c.badHeartColor);
        if (badHeart)
            badHeart->SetUpValues(c.initialForce, c.bounceForce, c.speed, c.maxSpeedHeart, c.deceleration,
                                  outsideMarkerBadHeart);
    }
    if (goodHeart)
        goodHeart->SetUpValues(c.initialForce, c.bounceForce, c.speed, c.maxSpeedHeart, c.deceleration,
                               outsideMarker);
    if (buildingsController) buildingsController->Init();
    state = State::WAITING_FOR_LINE;
    // The configured gravity is a magnitude along down, so 10 pulls downwards with strength 10. It
    // is set on the physics engine as a whole, not on this level's objects.
    ApplyGravity(engine::Vector3::down() * c.gravity);
}

void LevelController::OnLineDrawn() {
    // A player may finish more rails while the hearts are moving; they must not launch them again.
    // The state changes before the throws for the same reason.
    if (state != State::WAITING_FOR_LINE) return;
    state = State::HEART_LAUNCHED;
    if (badCharacter) {
        badCharacter->ThrowHeart();
        if (badHeart) badHeart->AddImpulse();
    }
    if (srcCharacter) srcCharacter->ThrowHeart();
    if (goodHeart) goodHeart->AddImpulse();
}

void LevelController::Update() {
    // Relies on the four RUNNING_ states being consecutive, 2 to 5; a new state placed among them
    // would run the timer too.
    if (state >= State::RUNNING_WIN_ANIMATION && state <= State::RUNNING_WRONG_CHARACTER_ANIMATION)
        levelTimer.Update(engine::Time::deltaTime());
}

void LevelController::StartOutcomeDelay(void (LevelController::*action)(), State next) {
    // Assigning a new timer drops the one before, so a second report during the delay starts the
    // two seconds again with its own action.
    levelTimer =
        RealTimeTimer(OUTCOME_DELAY_SECONDS, TimeUnit::SECONDS, false, [this, action] { (this->*action)(); });
    levelTimer.RunTimer();
    state = next;
}

void LevelController::Win() {
    // The pass is recorded at once, not after the delay, and before the star total is read for the
    // leaderboard below.
    if (playerProgression && levelData) playerProgression->LevelPassed(*levelData, starsCollectedOnPlay);
    if (dstCharacter) dstCharacter->LevelPassed();
    if (goodHeart) goodHeart->Win();
    if (badHeart) badHeart->Death();
    StartOutcomeDelay(&LevelController::ShowWinScreen, State::RUNNING_WIN_ANIMATION);
    if (auto* gc = Singleton<GameController>::instance()) gc->Win();
    if (auto* social = Singleton<SocialManager>::instance(); social && playerProgression)
        social->UploadScore(playerProgression->GetNumStarsColllected(),
                            GameSettings::Get().starsLeaderboardId, nullptr);
    state = State::RUNNING_WIN_ANIMATION;
    // Raised after the state has changed, so a subscriber that calls GetState already sees the
    // outcome's state.
    if (OnOutcome.subscriberCount() > 0) OnOutcome.Raise(Outcome::WON);
}

void LevelController::Death() {
    if (goodHeart) goodHeart->Death();
    StartOutcomeDelay(&LevelController::Restart, State::RUNNING_DEATH_ANIMATION);
    if (OnOutcome.subscriberCount() > 0) OnOutcome.Raise(Outcome::HAZARD);
}

void LevelController::LevelFailedWrongCharacter(WrongCharacter* wrongCharacter) {
    if (wrongCharacter) wrongCharacter->LevelFailed();
    if (goodHeart) goodHeart->DeathWrongCharacter();
    StartOutcomeDelay(&LevelController::Restart, State::RUNNING_WRONG_CHARACTER_ANIMATION);
    if (OnOutcome.subscriberCount() > 0) OnOutcome.Raise(Outcome::WRONG_RECEIVER);
}

void LevelController::LevelFailedBadHeart() {
    if (dstCharacter) dstCharacter->LevelFailedBadHeart();
    if (goodHeart) goodHeart->DeathBadHeart();
    if (badHeart) {
        badHeart->Win();
        badHeart->gameObject().SetActive(false);
    }
    StartOutcomeDelay(&LevelController::Restart, State::RUNNING_BAD_HEART_ANIMATION);
    if (OnOutcome.subscriberCount() > 0) OnOutcome.Raise(Outcome::BAD_HEART_FIRST);
}

void LevelController::HeartLeftPlayArea() {
    // Raised before Restart because no delay follows: subscribers get the result while the attempt
    // is still in place.
    if (OnOutcome.subscriberCount() > 0) OnOutcome.Raise(Outcome::OUT_OF_BOUNDS);
    Restart();
}

void LevelController::ShowWinScreen() {
    if (auto* gc = Singleton<GameController>::instance()) gc->ShowWinScreen();
    // LEVEL_PASSED lies outside the range tested in Update, so the timer gets no further time.
    state = State::LEVEL_PASSED;
}

void LevelController::Restart() {
    auto* gc = Singleton<GameController>::instance();
    // Does nothing while the game controller's notRestart flag is set or when there is no game
    // controller.
    if (gc && !gc->notRestart) gc->Restart();
}

void LevelController::StarCollected() {
    starsCollectedOnPlay += 1;
    // Subscribers get the running total, not an increment: the second star raises 2. Win passes
    // the same count to the progression.
    OnStarCollected().Raise(starsCollectedOnPlay);
}

void LevelController::ResetHearts() {
    if (badHeart) badHeart->Restart();
    if (goodHeart) goodHeart->Restart();
}

void LevelController::ApplyGravity(engine::Vector3 gravity) {
    engine::Physics::SetGravity(gravity);
}

void LevelController::Unload() {
    if (levelData) engine::SceneManager::UnloadSceneAsync(levelData->sceneIndex);
}

}  // namespace game
