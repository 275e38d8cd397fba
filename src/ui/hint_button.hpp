#pragma once
// The HUD's hint: shown while a rewarded video is available and the attempt has no guide yet.
// Watching the video to the end shows the level's recorded solution as a ghost for the rest of
// that attempt; closing it early shows nothing. The reward is tied to the attempt it was asked
// for, so a video closing after a restart guides nothing.
//
// - The HUD's `HintButton` (`Hint`) shows while a rewarded video is available and the attempt has no
//   guide; a video watched to the end adds a `SolutionGhost` (src/level/play/solution_ghost.*) to
//   the level's scene: each recorded stroke as `guide_ghost_dot` sprites every 0.3 units, drawn over
//   every actor, rail and heart (sorting order 47), and a `guide_marker` that draws the strokes again
//   and again at their recorded start times and durations (resting 1.2 s after the last), so the
//   order and timing of two-stroke levels read; no collider, gone with the attempt. The dots are
//   two-toned (a pale core in a near-black rim), so core or rim stands out at least 3.4:1 from any
//   flat ground. Tests (tests/e2e/solution_ghost_test.cpp): every dot's contrast measured from
//   rendered frames with and without the ghost, per level; hand-drawn copies of the dots as the
//   ghost places them (the perturbation of `SolutionSurvivesAHumanHand`, tests/support/hand_drawn.hpp)
//   win at least nine in ten. The reward holds a `Ref` to the attempt that asked, so it guides
//   nothing after a restart. It hides under the win screen and the end screen.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class GameObject;
}

namespace game {

class LevelController;
class SolutionGhost;

class HintButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> button;     // the "Hint" element
    engine::Ref<engine::GameObject> winScreen;  // no hint over a won level
    engine::Ref<engine::GameObject> endScreen;  // nor over the end of the game

    void Update() override;
    void Watch();
    // The guide for `attempt`, unless it has one.
    void ShowGuide(LevelController& attempt);

private:
    LevelController* CurrentAttempt() const;

    engine::Ref<LevelController> guided_;
    engine::Ref<SolutionGhost> ghost_;
};

}  // namespace game
