/*
 * Keeps a current state and a copy of its frames, and steps through that copy as the owner passes
 * in time. When a state with a follow-on runs out of frames, UpdateAnimation enters the next one
 * through GoToState, the same path that outside callers use. Restart must run first, since it
 * fills selectedFrames.
 */
#include "src/animation/states_sprite_animation.hpp"

#include "engine/core/random.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_fx.hpp"
#include "src/common/singleton.hpp"

namespace game {

// Null when the index is outside the list, as with no states at all; callers test for it.
const AnimationState* StatesSpriteAnimation::current() const {
    return currentStateIndex >= 0 && currentStateIndex < static_cast<int>(states.size())
               ? &states[currentStateIndex]
               : nullptr;
}

AnimationState* StatesSpriteAnimation::GetAnimationState(const std::string& stateID) {
    for (AnimationState& s : states)
        if (s.state == stateID) return &s;
    return nullptr;
}

void StatesSpriteAnimation::Restart() {
    GoToState(initialState, 0);
    currentTimer = 0;
    // Looked up again after GoToState: an unknown initialState leaves the earlier state current,
    // and that one is then shown.
    const AnimationState* s = current();
    if (!s) return;
    selectedFrames = s->frames;
    ShowFrame(0);
    currentFrameTime = s->frameTime;
}

void StatesSpriteAnimation::GoToState(const std::string& state, int frame) {
    int index = -1;
    // With duplicate names the first state wins.
    for (size_t i = 0; i < states.size() && index < 0; ++i)
        if (states[i].state == state) index = static_cast<int>(i);
    if (index < 0) return;
    const AnimationState& entered = states[index];
    // Must come before currentStateIndex changes, because current() would then return the entered
    // state.
    if (entered.stopPreviousSFX)
        if (const AnimationState* old = current()) old->StopSFX();
    currentStateIndex = index;
    currentFrameIndex = frame;
    selectedFrames = entered.frames;
    currentFrameTime = entered.frameTime;
    entered.PlaySFX();
    // Raised last, so listeners find the new state, frames and frame time already in place.
    OnStateEnter.Raise(state, frame);
}

void StatesSpriteAnimation::UpdateAnimation(float deltaTime) {
    const AnimationState* s = current();
    if (!s) return;
    currentTimer += deltaTime;
    if (currentTimer < s->GetCurrentFrameTime(currentFrameIndex)) return;

    // The sound of a frame starts when that frame's time has run out.
    if (AudioFX* fx = s->GetAudioFXByFrame(currentFrameIndex)) {
        if (AudioController* audio = Singleton<AudioController>::instance())
            audio->PlayFX(fx, false, false, fx->volume, engine::Random::Range(0.5f, 1.5f));
    }
    // Counted on the copied frames, not on the state's own list, which ChangeFramesCollection may
    // have replaced with one of another length.
    const int last = static_cast<int>(selectedFrames.size()) - 1;
    if (!s->nextStateID.empty() && currentFrameIndex >= last) GoToState(s->nextStateID, 0);

    currentTimer = 0;
    // Runs after a state change too: entering a three-frame state at 0 moves straight on to frame
    // 1, and frame 0 is first seen when the index wraps.
    currentFrameIndex =
        currentFrameIndex < static_cast<int>(selectedFrames.size()) - 1 ? currentFrameIndex + 1 : 0;
    ShowFrame(currentFrameIndex);
}

// An index out of range is stored but shows nothing; the timer is not touched.
void StatesSpriteAnimation::GoToFrame(int dstFrame) {
    currentFrameIndex = dstFrame;
    ShowFrame(dstFrame);
}

void StatesSpriteAnimation::ChangeFramesCollection(std::vector<engine::Sprite> frames,
                                                   const std::string& stateID) {
    if (AnimationState* s = GetAnimationState(stateID)) s->SetFrames(std::move(frames));
}

bool StatesSpriteAnimation::IsState(const std::string& state) const {
    const AnimationState* s = current();
    return s && s->state == state;
}

void StatesSpriteAnimation::StopCurrentStateSFX() const {
    if (const AnimationState* s = current()) s->StopSFX();
}

void StatesSpriteAnimation::PlayCurrentStateSFX() const {
    if (const AnimationState* s = current()) s->PlaySFX();
}

void StatesSpriteAnimation::ShowFrame(int frame) {
    if (spriteRenderer && frame >= 0 && frame < static_cast<int>(selectedFrames.size()))
        spriteRenderer->sprite = selectedFrames[frame];
}

}  // namespace game
