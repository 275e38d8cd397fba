/*
 * Plays a controller's states on an object tree. Binding resolves each controller binding to a
 * target and records its current value as the default; after that, tracks reach targets by index.
 * Advance moves each layer's time, fires events, tries a transition and finally writes the clips.
 * Event receivers can call back into the animator, so a per-layer generation counter and a held
 * controller pointer reveal when the state or controller changed underneath a running step.
 */
#include "engine/animation/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_events.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace {

// Descends one path segment at a time, taking the first child with that name that is not about to
// be destroyed. For "Arm/Hand" it looks for "Arm" under the root, then "Hand" under that child. An
// empty path returns the root, and an unmatched segment returns null.
GameObject* FindDescendant(GameObject& root, const std::string& path) {
    GameObject* current = &root;
    size_t start = 0;
    while (current && start <= path.size() && !path.empty()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string_view name(path.data() + start, end - start);
        GameObject* next = nullptr;
        for (Transform* child : current->transform().children()) {
            GameObject& go = child->gameObject();
            if (!go.destroyRequested() && go.name == name) {
                next = &go;
                break;
            }
        }
        current = next;
        start = end + 1;
        if (end == path.size()) break;
    }
    return current;
}

// The binary search depends on the clip's bindings being in ascending order.
bool UsesBinding(const AnimationClip& clip, int binding) {
    return std::binary_search(clip.bindings.begin(), clip.bindings.end(), binding);
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Must come before the controller is replaced: restoring looks up each property in the old
    // controller's bindings, which bound_ matches by index.
    if (isBound_) RestoreDefaults();
    controller_ = std::move(controller);
    isBound_ = false;
    bound_.clear();
    layers_.clear();
    floats_.clear();
    flags_.clear();
    if (!controller_) return;
    ResetParameters();
    for (const AnimatorLayer& l : controller_->layers) layers_.push_back({l.defaultState, 0, 0});
    // On an inactive object binding waits for OnEnable, or for an earlier Play or Advance, so the
    // defaults are recorded at that point.
    if (gameObject().activeInHierarchy()) EnsureBound();
}

// Both arrays get a slot for every parameter, so one parameter index works in either. The
// parameter's type decides which array holds its meaningful value.
void Animator::ResetParameters() {
    const size_t n = controller_->parameters.size();
    floats_.assign(n, 0);
    flags_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        floats_[i] = controller_->parameters[i].defaultFloat;
        flags_[i] = controller_->parameters[i].defaultBool ? 1 : 0;
    }
}

void Animator::SetTrigger(int id) {
    if (!controller_) return;
    int p = controller_->FindParameter(id);
    // The flag stays raised until a transition that tests it is taken, ResetTrigger clears it, or
    // the parameters are reset. An id that names a bool or float is ignored.
    if (p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Trigger) flags_[p] = 1;
}

void Animator::ResetTrigger(int id) {
    if (!controller_) return;
    int p = controller_->FindParameter(id);
    if (p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Trigger) flags_[p] = 0;
}

bool Animator::IsTriggerSet(int id) const {
    if (!controller_) return false;
    int p = controller_->FindParameter(id);
    return p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Trigger && flags_[p];
}

void Animator::SetFloat(int id, float value) {
    if (!controller_) return;
    int p = controller_->FindParameter(id);
    if (p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Float) floats_[p] = value;
}

float Animator::GetFloat(int id) const {
    if (!controller_) return 0;
    int p = controller_->FindParameter(id);
    return p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Float ? floats_[p] : 0;
}

void Animator::SetBool(int id, bool value) {
    if (!controller_) return;
    int p = controller_->FindParameter(id);
    if (p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Bool) flags_[p] = value ? 1 : 0;
}

bool Animator::GetBool(int id) const {
    if (!controller_) return false;
    int p = controller_->FindParameter(id);
    return p >= 0 && controller_->parameters[p].type == AnimatorParameterType::Bool && flags_[p];
}

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

bool Animator::HasState(int layer, int stateNameHash) const {
    return controller_ && layer >= 0 && layer < layerCount() &&
           controller_->layers[layer].FindState(stateNameHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || layer < 0 || layer >= layerCount()) return info;
    const AnimatorState& s = controller_->layers[layer].states[layers_[layer].state];
    info.shortNameHash = s.nameHash;
    info.length = controller_->StateLength(s);
    // The state time is not wrapped, so 3 seconds into a 2 second state reads as 1.5.
    info.normalizedTime = layers_[layer].time / info.length;
    info.speed = StateSpeed(s);
    info.loop = s.clip >= 0 && controller_->clips[s.clip].loop;
    return info;
}

// A negative speedParameter means there is none and the factor is 1. A state speed of 2 with a
// parameter at 0.5 gives 1. The animator's own speed is applied separately in Advance.
float Animator::StateSpeed(const AnimatorState& s) const {
    return s.speed * (s.speedParameter >= 0 ? floats_[s.speedParameter] : 1.0f);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!controller_) return;
    // Binding first records the defaults before the requested state writes over them, and lets
    // Enter restore what the old state animated.
    EnsureBound();
    if (layer < 0) {
        // The loop ends once a match makes layer non-negative. Without a match it stays negative
        // and the check below returns.
        for (int l = 0; l < layerCount() && layer < 0; ++l)
            if (controller_->layers[l].FindState(stateNameHash) >= 0) layer = l;
    }
    if (layer < 0 || layer >= layerCount()) return;
    const int state = controller_->layers[layer].FindState(stateNameHash);
    if (state < 0) return;
    // Playing the state that is already current restarts it, since Enter does not compare the two.
    Enter(layer, state, std::max(0.0f, normalizedTime));
    WriteCurrentStates();
}

void Animator::Rebind() {
    if (!controller_) return;
    // Defaults go back before Bind runs, because Bind records whatever the targets hold at that
    // moment. In the other order the animated pose would become the new default.
    if (isBound_) RestoreDefaults();
    ResetParameters();
    Bind();
    for (size_t l = 0; l < layers_.size(); ++l) {
        layers_[l].state = controller_->layers[l].defaultState;
        layers_[l].time = 0;
        // The new generation tells an Advance or FireEvents still on the call stack that its state
        // is gone, so it fires no more of the old clip's events.
        ++layers_[l].generation;
    }
    isBound_ = true;
    WriteCurrentStates();
}

void Animator::OnEnable() {
    EnsureBound();
}

void Animator::LateUpdate() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Does its work once per controller, then returns at once. The first pose is written here, so the
// object shows its initial state without waiting for LateUpdate.
void Animator::EnsureBound() {
    if (isBound_ || !controller_) return;
    Bind();
    isBound_ = true;
    WriteCurrentStates();
}

// Fills bound_ in the order of the controller's bindings, the index that tracks carry in
// bindingIndex. Every entry is rebuilt, so cached last-written values start out unset.
void Animator::Bind() {
    bound_.clear();
    bound_.resize(controller_->bindings.size());
    for (size_t i = 0; i < bound_.size(); ++i) {
        const AnimationBinding& key = controller_->bindings[i];
        GameObject* go = key.path.empty() ? &gameObject() : FindDescendant(gameObject(), key.path);
        Bound& b = bound_[i];
        b.target.Reset(go);
        // The entry stays in place with an empty target, which keeps later indices right; writes
        // to it are skipped.
        if (!go) continue;
        const Transform& t = go->transform();
        switch (key.property) {
            case AnimatedProperty::Sprite:
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                GraphicBinding g = BindGraphic(*go);
                // The graphic is a raw pointer, so its owner is tracked beside it and checked
                // before each later use. The adapter is moved in so that it lives as long as the
                // entry.
                b.graphicOwner.Reset(g.owner);
                b.graphic = g.graphic;
                b.adapter = std::move(g.adapter);
                if (!b.graphic) break;
                const Color c = b.graphic->GetColor();
                if (key.property == AnimatedProperty::Sprite) {
                    b.defaultSprite = b.graphic->GetSpriteName();
                    b.graphic->PreloadSprite(b.defaultSprite);
                    // Goes through every clip, not just the initial state's, to preload each
                    // sprite name that a track on this binding can show.
                    for (const AnimationClip& clip : controller_->clips)
                        for (const AnimationTrack& track : clip.tracks)
                            if (track.bindingIndex == static_cast<int>(i))
                                for (const std::string& sprite : track.sprites)
                                    b.graphic->PreloadSprite(sprite);
                }
                if (key.property == AnimatedProperty::Color) {
                    b.defaults[0] = c.r;
                    b.defaults[1] = c.g;
                    b.defaults[2] = c.b;
                    b.defaults[3] = c.a;
                }
                // Alpha has a single channel, so its default goes in slot 0, where WriteValues
                // reads it.
                if (key.property == AnimatedProperty::Alpha) b.defaults[0] = c.a;
                break;
            }
            case AnimatedProperty::Active:
                b.defaults[0] = go->activeSelf() ? 1.0f : 0.0f;
                break;
            case AnimatedProperty::Position:
                b.defaults[0] = t.localPosition.x;
                b.defaults[1] = t.localPosition.y;
                break;
            case AnimatedProperty::PositionX:
                b.defaults[0] = t.localPosition.x;
                break;
            case AnimatedProperty::PositionY:
                b.defaults[0] = t.localPosition.y;
                break;
            case AnimatedProperty::Rotation:
                b.defaults[0] = t.localEulerAngles.z;
                break;
            case AnimatedProperty::Scale:
                b.defaults[0] = t.localScale.x;
                b.defaults[1] = t.localScale.y;
                break;
            case AnimatedProperty::ScaleX:
                b.defaults[0] = t.localScale.x;
                break;
            case AnimatedProperty::ScaleY:
                b.defaults[0] = t.localScale.y;
                break;
        }
    }
}

void Animator::RestoreDefaults() {
    for (size_t i = 0; i < bound_.size(); ++i) WriteDefault(static_cast<int>(i));
}

// Sprite and active flag are handled here because they have a last-written cache that must be
// forgotten. If a clip hid the object and the default shows it again, a cached 0 would make the
// next clip's hide look already done and skip it.
void Animator::WriteDefault(int binding) {
    Bound& b = bound_[binding];
    switch (controller_->bindings[binding].property) {
        case AnimatedProperty::Sprite:
            if (b.graphic && b.graphicOwner) b.graphic->SetSpriteName(b.defaultSprite);
            b.lastSprite = nullptr;
            break;
        case AnimatedProperty::Active:
            if (GameObject* go = b.target.get()) go->SetActive(b.defaults[0] > 0.5f);
            b.lastActive = -1;
            break;
        default:
            // The remaining properties have no cache, so their defaults take the same path as
            // track values.
            WriteValues(b, controller_->bindings[binding].property, b.defaults);
            break;
    }
}

// Makes a state current and restores properties that are no longer animated. It does not write the
// new state's own values; the callers do that afterwards through WriteCurrentStates.
void Animator::Enter(int layer, int state, float normalizedOffset) {
    const AnimatorLayer& def = controller_->layers[layer];
    LayerState& L = layers_[layer];
    // Read before the layer's state is overwritten, since it decides what has to be restored.
    const int oldClip = def.states[L.state].clip;
    const AnimatorState& next = def.states[state];
    L.state = state;
    // The offset is a fraction of the state's length: 0.25 of a 2 second state starts at 0.5
    // seconds.
    L.time = normalizedOffset * controller_->StateLength(next);
    ++L.generation;
    // With the same clip on both sides the set of animated properties is unchanged, so nothing
    // needs restoring.
    if (!isBound_ || oldClip < 0 || oldClip == next.clip) return;

    // Whatever the old clip animated and no current state animates now goes back to its default.
    for (int b : controller_->clips[oldClip].bindings) {
        bool stillAnimated = false;
        // Looks at all layers, because another one may still drive the binding. This layer already
        // holds its new state, so the new clip counts too.
        for (size_t l = 0; l < layers_.size() && !stillAnimated; ++l) {
            const int c = controller_->layers[l].states[layers_[l].state].clip;
            stillAnimated = c >= 0 && UsesBinding(controller_->clips[c], b);
        }
        if (!stillAnimated) WriteDefault(b);
    }
}

void Animator::Advance(float deltaTime) {
    if (!controller_) return;
    EnsureBound();
    // Also keeps the state and clip references used below alive if a receiver swaps controllers.
    const std::shared_ptr<const AnimatorController> keep = controller_;  // a receiver may replace it
    for (int l = 0; l < static_cast<int>(keep->layers.size()); ++l) {
        const AnimatorState& s = keep->layers[l].states[layers_[l].state];
        const float from = layers_[l].time;
        // A negative speed runs the state backwards as far as 0 and holds it there.
        const float to = std::max(0.0f, from + deltaTime * speed * StateSpeed(s));
        // Stored before the events fire, so a receiver that asks for the state info sees the time
        // after this step.
        layers_[l].time = to;
        const unsigned generation = layers_[l].generation;
        // Events fire only when time moves forward, so a paused or reversed state sends none.
        if (s.clip >= 0 && to > from) FireEvents(l, keep->clips[s.clip], from, to);
        // The layers now belong to the new controller, so the rest of this step no longer applies.
        if (controller_ != keep) return;
        if (layers_[l].generation != generation) continue;  // a receiver chose the state itself
        // Layers run in order and share the parameters, so a trigger consumed by one layer is
        // already cleared when the next one is tested.
        TryTransition(l);
    }
    WriteCurrentStates();
}

void Animator::FireEvents(int layer, const AnimationClip& clip, float from, float to) {
    if (clip.events.empty()) return;
    AnimationEvents* table = gameObject().GetComponent<AnimationEvents>();
    if (!table) return;
    const auto keep = controller_;
    const unsigned generation = layers_[layer].generation;
    auto fire = [&](const AnimationEvent& e) {
        table->Dispatch(e);
        // False once a receiver has changed the controller or this layer's state, which drops the
        // remaining events of the old clip.
        return controller_ == keep && layers_[layer].generation == generation;
    };
    // Without looping, the state time runs on past the end of the clip, so each event is passed
    // once per forward run.
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if (e.time >= from && e.time < to && !fire(e)) return;
        return;
    }
    // Each pass crossed in this step fires its events once; a huge step is limited to a few passes.
    const float len = clip.length;
    const long first = static_cast<long>(std::floor(from / len));
    // With a length of 1, a step from 0.8 to 2.1 covers passes 0 to 2: an event at 0.9 fires for
    // 0.9 and 1.9, while 2.9 lies beyond the step. The cap allows nine passes, and events of later
    // ones are dropped because the layer's time has already moved on.
    const long last = std::min(static_cast<long>(std::floor(to / len)), first + 8);
    for (long k = first; k <= last; ++k) {
        for (const AnimationEvent& e : clip.events) {
            const float at = static_cast<float>(k) * len + e.time;
            if (at >= from && at < to && !fire(e)) return;
        }
    }
}

// All conditions must hold, so an empty list passes and leaves the decision to the exit time, if
// there is one.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        switch (c.mode) {
            case ConditionMode::If:
                if (!flags_[c.parameter]) return false;
                break;
            case ConditionMode::IfNot:
                if (flags_[c.parameter]) return false;
                break;
            case ConditionMode::Greater:
                // The comparison is strict, so a value equal to the threshold satisfies neither
                // Greater nor Less. The negated form also makes a NaN fail.
                if (!(floats_[c.parameter] > c.threshold)) return false;
                break;
            case ConditionMode::Less:
                if (!(floats_[c.parameter] < c.threshold)) return false;
                break;
        }
    }
    return true;
}

bool Animator::TryTransition(int layer) {
    const AnimatorLayer& def = controller_->layers[layer];
    const int current = layers_[layer].state;
    // Counts whole passes, so in a looping 2 second state an exit time of 0.9 is reached at 1.8
    // seconds and stays reached in later passes.
    const float normalized = layers_[layer].time / controller_->StateLength(def.states[current]);
    auto take = [&](int index) {
        const AnimatorTransition& t = def.transitions[index];
        // Without this check an any-state transition whose conditions stay true would restart its
        // own target on every step.
        if (t.from == AnimatorTransition::ANY_STATE && t.to == current && !t.canTransitionToSelf)
            return false;
        if (t.hasExitTime && normalized < t.exitTime) return false;
        if (!ConditionsHold(t)) return false;
        // Triggers are cleared only after every test has passed, so a refused transition leaves
        // them set for the next candidate or a later frame. Bools keep their value.
        for (const AnimatorCondition& c : t.conditions)
            if (controller_->parameters[c.parameter].type == AnimatorParameterType::Trigger)
                flags_[c.parameter] = 0;
        Enter(layer, t.to, t.offset);
        return true;
    };
    // Returning at the first success means the state just entered has its own transitions tested
    // no earlier than the next step.
    for (int t : def.anyStateTransitions)
        if (take(t)) return true;
    for (int t : def.states[current].transitions)
        if (take(t)) return true;
    return false;
}

// Layers are written in ascending order, so where two animate the same property the higher one
// wins. A state without a clip writes nothing and leaves the targets as they are.
void Animator::WriteCurrentStates() {
    for (size_t l = 0; l < layers_.size(); ++l) {
        const AnimatorState& s = controller_->layers[l].states[layers_[l].state];
        if (s.clip < 0) continue;
        const AnimationClip& clip = controller_->clips[s.clip];
        const float t = clip.LocalTime(layers_[l].time);
        for (const AnimationTrack& track : clip.tracks) WriteTrack(track, t);
    }
}

void Animator::WriteTrack(const AnimationTrack& track, float clipTime) {
    Bound& b = bound_[track.bindingIndex];
    if (track.property == AnimatedProperty::Sprite) {
        if (!b.graphic || !b.graphicOwner) return;
        const std::string& sprite = track.sprites[track.SpriteKeyAt(clipTime)];
        // Compares addresses, not text. The names live in the controller, which is held for as
        // long as these entries are, so the pointer stays valid. Equal names stored in two tracks
        // merely cause another write.
        if (b.lastSprite != &sprite) {
            b.graphic->SetSpriteName(sprite);
            b.lastSprite = &sprite;
        }
        return;
    }
    // Four floats fit the widest property, a colour; narrower ones fill only the first slots.
    float v[4];
    track.Evaluate(clipTime, v);
    WriteValues(b, track.property, v);
}

// Shared by tracks and defaults, with v laid out by channel. A target that was not found or no
// longer exists is skipped.
void Animator::WriteValues(Bound& b, AnimatedProperty property, const float* v) {
    GameObject* go = b.target.get();
    if (!go) return;
    Transform& t = go->transform();
    switch (property) {
        case AnimatedProperty::Sprite:
            break;
        case AnimatedProperty::Active: {
            // Anything above 0.5 counts as active. Since only changes are written, other code may
            // toggle the object and its choice stands until the track's value flips.
            const int active = v[0] > 0.5f ? 1 : 0;
            if (active != b.lastActive) {
                b.lastActive = active;
                go->SetActive(active != 0);
            }
            break;
        }
        case AnimatedProperty::Position:
            t.localPosition.x = v[0];
            t.localPosition.y = v[1];
            break;
        case AnimatedProperty::PositionX:
            t.localPosition.x = v[0];
            break;
        case AnimatedProperty::PositionY:
            t.localPosition.y = v[0];
            break;
        case AnimatedProperty::Rotation:
            t.localEulerAngles.z = v[0];
            break;
        case AnimatedProperty::Scale:
            t.localScale.x = v[0];
            t.localScale.y = v[1];
            break;
        case AnimatedProperty::ScaleX:
            t.localScale.x = v[0];
            break;
        case AnimatedProperty::ScaleY:
            t.localScale.y = v[0];
            break;
        case AnimatedProperty::Color:
            // The owner is checked as well, because the raw graphic pointer alone does not show
            // whether its component still exists.
            if (b.graphic && b.graphicOwner) b.graphic->SetColor(Color(v[0], v[1], v[2], v[3]));
            break;
        case AnimatedProperty::Alpha:
            if (b.graphic && b.graphicOwner) {
                // Starts from the colour the graphic has now, so red, green and blue set by other
                // code or another track survive the fade.
                Color c = b.graphic->GetColor();
                c.a = v[0];
                b.graphic->SetColor(c);
            }
            break;
    }
}

}  // namespace engine
