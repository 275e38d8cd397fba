/*
 * Maps a state's running time into a clip's range, and samples a track at a given time, as channel
 * values or as a sprite key index.
 */
#include "engine/animation/animation_clip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

int ChannelCount(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Sprite:
            return 0;
        case AnimatedProperty::Position:
        case AnimatedProperty::Scale:
            return 2;
        case AnimatedProperty::Color:
            return 4;
        default:
            return 1;
    }
}

void AnimationTrack::Evaluate(float time, float* out) const {
    for (size_t i = 0; i < channels.size(); ++i) out[i] = channels[i].Evaluate(time);
}

int AnimationTrack::SpriteKeyAt(float time) const {
    // A key counts as reached at its exact time: with keys at 0, 0.5 and 1, time 0.5 gives index
    // 1. Times before the first key, or no keys, give 0.
    auto it = std::upper_bound(spriteTimes.begin(), spriteTimes.end(), time);
    return it == spriteTimes.begin() ? 0 : static_cast<int>(it - spriteTimes.begin()) - 1;
}

float AnimationClip::LocalTime(float stateTime) const {
    if (length <= 0) return 0;
    if (!loop) return std::min(stateTime, length);
    float t = std::fmod(stateTime, length);
    // fmod keeps the sign: -0.25 in a clip of length 1 becomes 0.75.
    return t < 0 ? t + length : t;
}

}  // namespace engine
