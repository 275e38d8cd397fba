/*
 * Builds and samples keyframed float curves. Keys enter one at a time through AddKey, which keeps
 * the time order that the binary search in Evaluate relies on. Tangent presets work from the keys
 * present when they are called, so keys added afterwards keep their own slopes until a preset runs
 * again.
 */
#include "engine/animation/animation_curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    c.AddKey(timeStart, valueStart);
    c.AddKey(timeEnd, valueEnd);
    c.SetLinearTangents();
    return c;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    c.AddKey(Keyframe(timeStart, valueStart, 0, 0));
    c.AddKey(Keyframe(timeEnd, valueEnd, 0, 0));
    return c;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    AnimationCurve c;
    c.AddKey(Keyframe(timeStart, value, 0, 0));
    c.AddKey(Keyframe(timeEnd, value, 0, 0));
    return c;
}

// The binary search finds the first key at or after the new time. An equal time overwrites that
// key, tangents included; otherwise inserting there keeps the order.
int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

namespace {
// The zero result for keys without a positive time gap avoids a division by zero.
float Slope(const Keyframe& a, const Keyframe& b) {
    float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0;
}
}  // namespace

void AnimationCurve::SetLinearTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        keys_[i].inTangent = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0;
        keys_[i].outTangent = i + 1 < n ? Slope(keys_[i], keys_[i + 1]) : 0;
    }
}

void AnimationCurve::SetSmoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        float t = 0;
        // Both segments weigh the same whatever their duration: values 0, 1, 1 at times 0, 1, 2
        // give slopes 1 and 0, so the middle key gets 0.5.
        if (i > 0 && i + 1 < n) t = (Slope(keys_[i - 1], keys_[i]) + Slope(keys_[i], keys_[i + 1])) * 0.5f;
        keys_[i].inTangent = keys_[i].outTangent = t;
    }
}

void AnimationCurve::SetStepTangents() {
    for (Keyframe& k : keys_) k.inTangent = k.outTangent = STEP_TANGENT;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key strictly after `time`; the segment starts one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The two clamps above leave a time strictly inside the curve, so a key exists on both sides
    // and dt is positive.
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    // Tested before the blend, because an infinite tangent would turn the sum into infinity or
    // NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second, so dt scales them to the segment. An ease from 0 to 1 over
    // one second gives 0.15625 at s = 0.25.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
