#pragma once
// A sprite animation of named states, each with its own frames, timings, follow-on state and
// sounds; every state entry is announced through OnStateEnter. Initialised and driven by its owner.
//
// - `src/animation`: the frame-by-frame sprite animations driven by their owner's
//   `UpdateAnimation(deltaTime)`: `SimpleSpriteAnimation`, `SimpleSpriteAnimationLoop`,
//   `SimpleUIAnimation` (on a UI `Image`) and `StatesSpriteAnimation` with `AnimationState`,
//   `AnimationFrameInfo` and `SFXByFrame`. A state's entry sound plays only while the scene's
//   `DeltaTimeController` is enabled; sounds tied to frames always play, at a random pitch in 0.5..1.5.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/animation/abstract_sprite_animation.hpp"
#include "src/animation/animation_state.hpp"

namespace game {

using OnStateEnterCallback = std::function<void(const std::string& stateID, int frame)>;

class StatesSpriteAnimation : public AbstractSpriteAnimation {
public:
    engine::Event<const std::string&, int> OnStateEnter;  // (stateID, frame) on every entry

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string initialState;
    std::vector<AnimationState> states;
    std::vector<engine::Sprite> selectedFrames;  // the current state's frames as of its entry
    float currentFrameTime = 0;
    float currentTimer = 0;
    int currentFrameIndex = 0;
    int currentStateIndex = 0;

    void Init() override { Restart(); }
    // Enters `initialState` at frame 0 and shows that frame.
    void Restart() override;
    void UpdateAnimation(float deltaTime) override;
    void GoToFrame(int dstFrame) override;

    void GoToState(const std::string& state) { GoToState(state, 0); }
    void GoToStateOnCurrentFrame(const std::string& state) { GoToState(state, currentFrameIndex); }
    // Unknown names change nothing. Neither the picture nor the timer changes: the next frame
    // advance shows frame + 1 of the entered state.
    void GoToState(const std::string& state, int frame);

    // Replaces a state's frames; `selectedFrames` keeps the old ones until the state is entered again.
    void ChangeFramesCollection(std::vector<engine::Sprite> frames, const std::string& stateID);
    bool IsState(const std::string& state) const;
    void StopCurrentStateSFX() const;
    void PlayCurrentStateSFX() const;

private:
    AnimationState* GetAnimationState(const std::string& stateID);
    const AnimationState* current() const;
    void ShowFrame(int frame);
};

}  // namespace game
