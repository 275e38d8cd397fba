#pragma once
// The HUD's hint: shown while a rewarded video is available and the attempt has no guide yet.
// Watching the video to the end shows the level's recorded solution as a ghost for the rest of
// that attempt; closing it early shows nothing. The reward is tied to the attempt it was asked
// for, so a video closing after a restart guides nothing.
//
// - The HUD's `HintButton` (`Hint`) shows while a rewarded video is available and the attempt has no
//   guide; a video watched to the end adds a `SolutionGhost` to the level's scene: the level's
//   recorded strokes as dotted, scrolling line renderers under the rails, with no collider, gone with
//   the attempt. The reward holds a `Ref` to the attempt that asked, so it guides nothing after a
//   restart.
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
