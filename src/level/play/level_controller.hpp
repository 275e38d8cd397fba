#pragma once
// The hub of one level scene: launches the hearts on the first finished rail, runs the level's
// state machine, waits two seconds of game time after every outcome, records a pass and counts
// the stars of the current attempt.
#include <cstdint>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "src/actors/level_outcomes.hpp"
#include "src/time/real_time_timer.hpp"

namespace engine {
class Camera;
}

namespace game {

struct LevelData;
struct GameplayConfig;
class PlayerProgression;
class OutsideMarker;
class GameplayElement;
class SrcCharacter;
class DstCharacter;
class BadCharacter;
class WrongCharacter;
class BuildingsController;
class GoodHeartController;
class BadHeartController;
class RailObject;

class LevelController : public engine::Component, public ILevelOutcomes {
public:
    enum class State : int32_t {
        WAITING_FOR_LINE = 0,
        HEART_LAUNCHED = 1,
        RUNNING_WIN_ANIMATION = 2,
        RUNNING_DEATH_ANIMATION = 3,
        RUNNING_BAD_HEART_ANIMATION = 4,
        RUNNING_WRONG_CHARACTER_ANIMATION = 5,
        LEVEL_PASSED = 6,
    };
    static constexpr float OUTCOME_DELAY_SECONDS = 2.0f;
    // How an attempt ended, as the actors report it.
    enum class Outcome : int32_t { WON, HAZARD, OUT_OF_BOUNDS, WRONG_RECEIVER, BAD_HEART_FIRST };

    static engine::Event<int>& OnStarCollected();

    void Init(PlayerProgression* playerProgression, GameplayConfig* gameplayConfig);
    void OnLineDrawn();
    void Win() override;
    void Death() override;
    void LevelFailedWrongCharacter(WrongCharacter* wrongCharacter) override;
    void LevelFailedBadHeart() override;
    // The good heart left the play area: the level restarts at once, with no delay.
    void HeartLeftPlayArea() override;
    void ShowWinScreen();
    void Restart();
    void StarCollected() override;
    int GetStarsCollectedOnPlay() const { return starsCollectedOnPlay; }
    void ResetHearts();
    void Unload();
    State GetState() const { return state; }
    PlayerProgression* GetPlayerProgression() const { return playerProgression; }

    void OnEnable() override;
    void Start() override;
    void Update() override;

    // Set where the level scene is built. Actors live in the same scene as the controller.
    const LevelData* levelData = nullptr;
    engine::Camera* levelCamera = nullptr;
    OutsideMarker* outsideMarker = nullptr;
    OutsideMarker* outsideMarkerBadHeart = nullptr;
    std::vector<GameplayElement*> gameplayElements;
    SrcCharacter* srcCharacter = nullptr;
    DstCharacter* dstCharacter = nullptr;
    BadCharacter* badCharacter = nullptr;  // optional; present exactly when badHeart is
    BuildingsController* buildingsController = nullptr;
    GoodHeartController* goodHeart = nullptr;
    BadHeartController* badHeart = nullptr;
    std::vector<RailObject*> preDrawnRailObjects;

    // Raised with every outcome as it is reported, before its delay starts; tools that replay
    // strokes read results here. A heart that hits two hazards reports twice.
    engine::Event<Outcome> OnOutcome;

private:
    void StartOutcomeDelay(void (LevelController::*action)(), State next);
    static void ApplyGravity(engine::Vector3 gravity);

    GameplayConfig* gameplayConfig = nullptr;
    PlayerProgression* playerProgression = nullptr;
    int32_t starsCollectedOnPlay = 0;
    State state = State::WAITING_FOR_LINE;
    RealTimeTimer levelTimer;
};

}  // namespace game
