#pragma once
// A keyframed clip: tracks that drive one property of the animator's object or of a descendant,
// and events that call named operations on the animator's object at set times.
#include <string>
#include <vector>

#include "engine/animation/animation_curve.hpp"

namespace engine {

// What a track writes. Position and scale tracks write x and y (z is left alone); a colour track
// writes all four channels; alpha only the fourth. Sprite and colour need a graphic on the target
// (see graphic_binding.hpp); the rest act on the target's transform or active flag.
enum class AnimatedProperty : unsigned char {
    Sprite,
    Active,
    Position,
    PositionX,
    PositionY,
    Rotation,  // local z angle, degrees
    Scale,
    ScaleX,
    ScaleY,
    Color,
    Alpha,
};

enum class Interpolation : unsigned char { Step, Linear, Smooth };

// Number of float channels a property's keys carry (0 for sprite names).
int ChannelCount(AnimatedProperty property);

struct AnimationTrack {
    std::string path;  // descendant names joined by '/', empty for the animator's own object
    AnimatedProperty property = AnimatedProperty::PositionX;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<AnimationCurve> channels;  // one curve per channel, float properties only
    std::vector<float> spriteTimes;        // sprite tracks: key times, ascending
    std::vector<std::string> sprites;      // sprite tracks: the name shown from each key time on
    int bindingIndex = -1;                 // the controller's binding this track writes

    // Writes ChannelCount(property) values at `time` into out. Allocates nothing.
    void Evaluate(float time, float* out) const;
    // Index of the sprite key in force at `time` (the first one before the first key).
    int SpriteKeyAt(float time) const;
};

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    int functionHash = 0;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds of one pass
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // ascending time
    std::vector<int> bindings;           // ascending binding indices written by the tracks

    // Clip time for a state time: wrapped for loops, held at the end otherwise.
    float LocalTime(float stateTime) const;
};

}  // namespace engine
