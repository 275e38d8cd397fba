#pragma once
// The authored state machine an Animator runs: parameters, clips and layers of states joined by
// transitions. Immutable once loaded and shared by every animator that uses it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.hpp"

namespace engine {

class JsonFile;

enum class AnimatorParameterType : unsigned char { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    bool defaultBool = false;
};

enum class ConditionMode : unsigned char { If, IfNot, Greater, Less };

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    int parameter = -1;  // index into the controller's parameters
    float threshold = 0;
};

struct AnimatorTransition {
    static constexpr int ANY_STATE = -1;

    int from = ANY_STATE;  // state index, or ANY_STATE
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
    bool hasExitTime = false;
    float exitTime = 1;                // normalized time of the source state (1 = one full pass)
    float offset = 0;                  // normalized time the destination starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    int clip = -1;  // index into clips; -1: an empty state lasting one second
    float speed = 1;
    int speedParameter = -1;       // float parameter multiplying the speed, or -1
    std::vector<int> transitions;  // indices into the layer's transitions whose source is this state
};

struct AnimatorLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // authored order; any-state ones are tried first
    std::vector<int> anyStateTransitions;

    int FindState(int nameHash) const;  // -1 when absent
};

// A property of one object that some track writes: the unit the Animator resolves and restores.
struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
};

class AnimatorController {
public:
    // content/animators/<name>.json, parsed once per run and shared. Throws ContentError naming the
    // file and the field on any authoring mistake.
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    static std::shared_ptr<const AnimatorController> FromFile(const std::string& path);
    static std::shared_ptr<const AnimatorController> FromJson(const JsonFile& file);

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationBinding> bindings;

    int FindParameter(int nameHash) const;  // -1 when absent
    int FindClip(std::string_view clipName) const;
    // Seconds of one pass of a state at speed 1.
    float StateLength(const AnimatorState& state) const;
};

}  // namespace engine
