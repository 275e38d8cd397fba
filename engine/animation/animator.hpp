#pragma once
// Runs an AnimatorController on its object: one current state per layer, transitions on triggers,
// bools, float conditions and exit times, clips written to the object and its descendants, and
// clip events dispatched to the object's AnimationEvents table.
//
// Each frame, in LateUpdate (after every Update, so triggers set this frame are seen this frame):
// every layer's state time advances by the frame time x speed x state speed; events passed on the
// way fire; then at most one transition per layer is taken (any-state transitions first, then the
// state's own, in authored order), consuming its triggers; then the current states are written.
// A new state starts at its transition's offset and is written at once. Properties the state left
// animated and the new one does not return to the values they had when the animator bound them.
//
// - `engine/animation`: `Animator` runs an `AnimatorController` (content/animators/*.json, loaded
//   once per content folder by `AnimatorController::Load(name)`; content/animators/README.md has the format).
//   Parameters are triggers, floats and bools; transitions fire on conditions and exit times, any-state
//   ones first, at most one per layer per frame, and consume their triggers. The animator steps in
//   `LateUpdate`, after every `Update`, so a trigger set this frame is taken this frame; `Advance(dt)`
//   steps it by hand. `Play(state, layer, normalizedTime)` and `Rebind()` act at once and write the
//   pose at once. `GetCurrentAnimatorStateInfo(layer)` gives `shortNameHash` (`Animator::StringToHash`,
//   FNV-1a, constexpr) and `normalizedTime`, which grows past 1 in one-shot states.
//
// - Clips write local position, rotation, scale, the active flag, and the sprite and colour of an
//   `AnimatedGraphic` (a `SpriteRenderer` through a small adapter that caches the pictures it shows)
//   on the animator's object or a descendant named by path. A property that only the state being left
//   animated returns to the value it had when the animator bound it; values are written only where a
//   clip asks, so game code and animators must not share a property (the game's animators animate
//   `Body/Face` and `Sprite/Picture`, never the tinted body or the flipped facing parent).
//
// - Clip events call what components registered under the event's name in the object's
//   `AnimationEvents` table (`AnimationEvents::On(go).Register(*this, "Tint", ...)`), once per pass.
//
// - `AnimationCurve`: Hermite keyframes with tangents, linear/smooth/step presets, clamped ends.
//
// - A steady frame of animators allocates nothing (bench/animation.cpp).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.hpp"
#include "engine/animation/graphic_binding.hpp"
#include "engine/animation/name_hash.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {

enum class AnimatorUpdateMode : unsigned char { Normal, UnscaledTime };

struct AnimatorStateInfo {
    int shortNameHash = 0;
    // Passes completed plus the fraction of the current one; keeps growing past 1 in clips that
    // do not loop, so "has played through once" reads as normalizedTime > 1.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at speed 1
    float speed = 1;   // state speed times its speed parameter
    bool loop = false;

    bool IsName(std::string_view stateName) const { return NameHash(stateName) == shortNameHash; }
};

class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Replaces the state machine: parameters to their defaults, every layer in its initial state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters by name or id; names the controller does not declare are ignored.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    bool IsTriggerSet(int id) const;

    // Enters a state at once, at a normalized time in 0..1 of its first pass. Layer -1: the first
    // layer that has the state. An unknown state or layer changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);

    // Back to the start: animated properties to their recorded values, targets found again,
    // parameters to their defaults, every layer in its initial state at time 0, written at once.
    void Rebind();

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, int stateNameHash) const;
    int layerCount() const;

    // One animation step of `deltaTime` seconds (before `speed`); LateUpdate calls it with the
    // frame's scaled or unscaled delta time. Allocates nothing once bound.
    void Advance(float deltaTime);

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Bound {
        Ref<GameObject> target;
        Ref<Component> graphicOwner;
        AnimatedGraphic* graphic = nullptr;
        std::unique_ptr<AnimatedGraphic> adapter;
        float defaults[4] = {0, 0, 0, 0};
        std::string defaultSprite;
        const std::string* lastSprite = nullptr;  // last name written, to write only on change
        int lastActive = -1;
    };
    struct LayerState {
        int state = 0;
        float time = 0;           // seconds into the state, speed applied
        unsigned generation = 0;  // bumped on every state entry
    };

    void EnsureBound();
    void Bind();
    void RestoreDefaults();
    void ResetParameters();
    void Enter(int layer, int state, float normalizedOffset);
    void FireEvents(int layer, const AnimationClip& clip, float from, float to);
    bool TryTransition(int layer);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void WriteCurrentStates();
    void WriteTrack(const AnimationTrack& track, float clipTime);
    void WriteValues(Bound& b, AnimatedProperty property, const float* v);
    void WriteDefault(int binding);
    float StateSpeed(const AnimatorState& s) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> floats_;         // float parameters, by parameter index
    std::vector<unsigned char> flags_;  // bools and triggers, by parameter index
    std::vector<LayerState> layers_;
    std::vector<Bound> bound_;  // by the controller's binding index
    bool isBound_ = false;
};

}  // namespace engine
