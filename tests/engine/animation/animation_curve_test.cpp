/*
 * Samples curves made of time-value keys between, at and outside those keys. Keys go in through
 * AddKey first and the step, linear or smooth tangents are set afterwards, because a slope depends
 * on the neighbouring key; Evaluate then reads the finished curve. One table covers the common
 * shapes, and the later tests look at tangents, key order and smoothing. Each test builds its own
 * curves, so no state is shared.
 */
#include "engine/animation/animation_curve.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// A key's value holds until the time of the next key, so 0.49 still gives 1 while 0.5 already
// gives 2.
AnimationCurve Steps() {
    AnimationCurve c;
    c.AddKey(0, 1);
    c.AddKey(0.5f, 2);
    c.AddKey(1, 3);
    c.SetStepTangents();
    return c;
}

// Slope 10 up to time 1, then -5 down to time 3, so time 2 gives 10 - 5 = 5.
AnimationCurve ThreeLinear() {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(1, 10);
    c.AddKey(3, 0);
    c.SetLinearTangents();
    return c;
}

TEST(AnimationCurve, EvaluatesSegmentsAndClampsOutsideTheKeys) {
    // The ease in-out rows follow 3t^2 - 2t^3: at 0.1 that is 0.03 - 0.002 = 0.028, mirrored at
    // 0.9 as 0.972.
    const CurveCase cases[] = {
        {"linear start", AnimationCurve::Linear(0, 0, 2, 1), 0, 0},
        {"linear middle", AnimationCurve::Linear(0, 0, 2, 1), 1, 0.5f},
        {"linear before first key", AnimationCurve::Linear(0, 0, 2, 1), -5, 0},
        {"linear after last key", AnimationCurve::Linear(0, 0, 2, 1), 9, 1},
        {"second linear segment", ThreeLinear(), 2, 5},
        {"at an inner key", ThreeLinear(), 1, 10},
        {"ease in-out middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out is slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
        {"ease in-out is slow at the end", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.9f, 0.972f},
        {"constant", AnimationCurve::Constant(0, 1, 4), 0.3f, 4},
        {"step holds the earlier key", Steps(), 0.49f, 1},
        {"step changes at the key", Steps(), 0.5f, 2},
        {"step last key", Steps(), 1, 3},
        {"no keys", AnimationCurve(), 0.5f, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
}

TEST(AnimationCurve, HermiteSegmentFollowsItsTangents) {
    // Slope 1 leaving (0, 0) and arriving at (1, 1) is the straight line; slope 0 at both ends
    // gives the smoothstep; a steep start overshoots the straight line early on.
    AnimationCurve line({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, 0)});
    // With slope 3 at both ends the curve reaches 0.4375 at 0.25, well above the line.
    AnimationCurve steep({Keyframe(0, 0, 0, 3), Keyframe(1, 1, 3, 0)});
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-5f);
    EXPECT_GT(steep.Evaluate(0.25f), 0.25f);
    EXPECT_LT(steep.Evaluate(0.5f) - 0.5f, 1e-5f);  // symmetric tangents meet at the middle
}

TEST(AnimationCurve, KeysStaySortedAndATimeIsKeyedOnce) {
    AnimationCurve c;
    c.AddKey(1, 5);
    c.AddKey(0, 1);
    // AddKey returns the index where the key lands, here 1, between the keys at 0 and 1.
    EXPECT_EQ(c.AddKey(0.5f, 3), 1);
    c.AddKey(1, 7);  // replaces
    // Asserted, because keys()[2] is read below; four calls leave three keys.
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0);
    EXPECT_FLOAT_EQ(c.keys()[2].value, 7);
    EXPECT_FLOAT_EQ(c.startTime(), 0);
    EXPECT_FLOAT_EQ(c.endTime(), 1);
}

TEST(AnimationCurve, SmoothTangentsPassThroughEveryKeyWithFlatEnds) {
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(1, 2);
    c.AddKey(2, 1);
    c.AddKey(4, 3);
    c.SetSmoothTangents();
    for (const Keyframe& k : c.keys()) EXPECT_NEAR(c.Evaluate(k.time), k.value, 1e-5f);
    EXPECT_FLOAT_EQ(c.keys().front().outTangent, 0);
    EXPECT_FLOAT_EQ(c.keys().back().inTangent, 0);
    // Equal slopes on both sides of an inner key keep the curve free of a kink there.
    EXPECT_FLOAT_EQ(c.keys()[1].inTangent, c.keys()[1].outTangent);
}

}  // namespace
