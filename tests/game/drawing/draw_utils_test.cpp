// Rail geometry on the worked examples: gap filling, smoothing, ribbon, quads, uv, directions.
#include "src/drawing/draw_utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace game;

namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float eps = 1e-5f) {
    EXPECT_NEAR(expected.x, actual.x, eps);
    EXPECT_NEAR(expected.y, actual.y, eps);
    EXPECT_NEAR(expected.z, actual.z, eps);
}

// The points lie on the x axis with y and z zero, so a ribbon built on them is offset purely along
// y and the expected vertices can be read off directly.
std::vector<Vector3> StraightLine(int count, float spacing = 1) {
    std::vector<Vector3> line;
    for (int i = 0; i < count; ++i) line.push_back({i * spacing, 0, 0});
    return line;
}

}  // namespace

TEST(CompleteLineWithIntermediatePoints, StepsByToleranceTimesRatioAndStopsAtTwiceTheToleranceSquared) {
    // 0.01 tolerance, ratio 2: 0.02 apart up to 0.84; at 0.86 the squared rest 0.0196 ≤ 0.02.
    std::vector<Vector3> list;
    DrawUtils::CompleteLineWithIntermediatePoints(list, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, 0.01f, 2.0f);
    ASSERT_EQ(42u, list.size());
    // Entry i lies i + 1 steps out because neither the start point nor the target is appended.
    for (size_t i = 0; i < list.size(); ++i) ExpectNear({0.02f * (i + 1), 0, 0}, list[i], 1e-4f);
}

// These inputs must end without a filler, even where stepping would make no headway. At 1e8
// neighbouring floats are 8 apart, so a step of 0.002 leaves the position unchanged; a zero
// direction or tolerance stalls the same way. In the first case the squared distance 0.01 is
// already within 2 × 0.01.
TEST(CompleteLineWithIntermediatePoints, AppendsNothingItCannotAdvanceOrWouldOvershoot) {
    struct Case {
        const char* name;
        Vector3 last, target, dir;
        float tolerance, ratio;
    };
    const Case cases[] = {
        {"target within reach", {0, 0, 0}, {0.1f, 0, 0}, {1, 0, 0}, 0.01f, 4},
        {"direction away from target", {0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, 0.01f, 2},
        {"zero direction", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 0.01f, 2},
        {"zero tolerance", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, 0, 2},
        {"negative ratio", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, 0.01f, -2},
        {"step lost to rounding", {1e8f, 0, 0}, {1e9f, 0, 0}, {1, 0, 0}, 1e-3f, 2},
    };
    for (const Case& c : cases) {
        std::vector<Vector3> list{{9, 9, 9}};
        DrawUtils::CompleteLineWithIntermediatePoints(list, c.last, c.target, c.dir, c.tolerance, c.ratio);
        EXPECT_EQ(1u, list.size()) << c.name;
    }
}

TEST(CompleteLineWithIntermediatePoints, FollowsADiagonalDirection) {
    std::vector<Vector3> list;
    const Vector3 target{3, 4, 0};
    DrawUtils::CompleteLineWithIntermediatePoints(list, {0, 0, 0}, target, target.Normalized(), 0.25f, 4);
    // Steps of 1 along (0.6, 0.8): 1, 2, 3, 4 away; at 4 the squared rest 1 > 0.5 still, 5 would overshoot.
    ASSERT_EQ(4u, list.size());
    ExpectNear({2.4f, 3.2f, 0}, list[3]);
}

TEST(CompleteLineWithIntermediatePoints, StopsWhenTheListHoldsItsCap) {
    std::vector<Vector3> list{{0, 0, 0}, {0, 0, 0}};
    // The cap of 10 counts the points already in the list: two are there, so eight steps of 0.1
    // fit and the last lies at 0.8, far short of the target.
    DrawUtils::CompleteLineWithIntermediatePoints(list, {0, 0, 0}, {1e4f, 0, 0}, {1, 0, 0}, 0.05f, 2, 10);
    ASSERT_EQ(10u, list.size());
    ExpectNear({0.8f, 0, 0}, list.back());
    DrawUtils::CompleteLineWithIntermediatePoints(list, {0, 0, 0}, {1e4f, 0, 0}, {1, 0, 0}, 0.05f, 2, 10);
    EXPECT_EQ(10u, list.size()) << "a full list takes nothing";
}

// A segment yields the points a quarter and three quarters along it, so n points give 2(n − 1) and
// the original ends are dropped: four points from 0 to 3 become six from 0.25 to 2.75. The output
// is replaced, not extended, which is why it starts with a stale point.
TEST(Smooth, CutsCornersIntoTwoPointsPerSegment) {
    std::vector<Vector3> out{{7, 7, 7}};
    DrawUtils::Smooth(StraightLine(4), out);
    const float xs[] = {0.25f, 0.75f, 1.25f, 1.75f, 2.25f, 2.75f};
    ASSERT_EQ(6u, out.size());
    for (size_t i = 0; i < 6; ++i) ExpectNear({xs[i], 0, 0}, out[i]);

    // y is blended too; z is taken from the first point of each pair.
    DrawUtils::Smooth({{0, 0, 1}, {4, 8, 5}}, out);
    ASSERT_EQ(2u, out.size());
    ExpectNear({1, 2, 1}, out[0]);
    ExpectNear({3, 6, 1}, out[1]);

    DrawUtils::Smooth({{1, 1, 0}}, out);
    EXPECT_TRUE(out.empty());
}

// Pair k occupies vertices 2k (right) and 2k + 1 (left), the order that the quads and uv build on.
// Right of a direction (dx, dy) is (dy, −dx), so a line along +x has its right side at −y. The
// width is the offset to one side: 0.5 gives a ribbon one unit across.
TEST(CreateVertexPairs, OffsetsEachPointRightThenLeftOfTheLocalDirection) {
    std::vector<Vector3> smoothed, vertices;
    DrawUtils::Smooth(StraightLine(4), smoothed);
    DrawUtils::CreateVertexPairs(smoothed, 0.5f, vertices);
    ASSERT_EQ(12u, vertices.size());
    for (size_t k = 0; k < smoothed.size(); ++k) {
        ExpectNear({smoothed[k].x, -0.5f, 0}, vertices[2 * k]);
        ExpectNear({smoothed[k].x, 0.5f, 0}, vertices[2 * k + 1]);
    }

    // Going up, "right" is +x; the last point keeps the last segment's direction.
    DrawUtils::CreateVertexPairs({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}}, 1, vertices);
    ASSERT_EQ(6u, vertices.size());
    ExpectNear({1, 0, 0}, vertices[0]);
    ExpectNear({-1, 0, 0}, vertices[1]);
    // The corner point takes the direction of the segment leaving it, not a mean of both: (0, 1)
    // offset by 1 to either side of (1, 0) gives (0, 0) and (0, 2).
    ExpectNear({0, 0, 0}, vertices[2]);  // direction (1, 0): right is −y
    ExpectNear({0, 2, 0}, vertices[3]);
    ExpectNear({1, 0, 0}, vertices[4]);
    ExpectNear({1, 2, 0}, vertices[5]);
}

TEST(CreateQuadsAndUVs, ThreeGatheredPointsGiveFourPairsThreeQuadsAndQuarterSteps) {
    std::vector<Vector3> smoothed, vertices;
    DrawUtils::Smooth(StraightLine(3), smoothed);
    DrawUtils::CreateVertexPairs(smoothed, 0.5f, vertices);
    ASSERT_EQ(4u, smoothed.size());
    ASSERT_EQ(8u, vertices.size());

    std::vector<int> triangles;
    DrawUtils::CreateQuads(static_cast<int>(vertices.size()), triangles);
    // Quad q starts at b = 2q and uses b + 2, b, b + 1 and b + 1, b + 3, b + 2, so both triangles
    // wind the same way and neighbouring quads share a pair.
    const std::vector<int> expected{2, 0, 1, 1, 3, 2, 4, 2, 3, 3, 5, 4, 6, 4, 5, 5, 7, 6};
    EXPECT_EQ(expected, triangles);

    std::vector<Vector2> uv;
    DrawUtils::CreateUVs(static_cast<int>(vertices.size()), uv);
    ASSERT_EQ(8u, uv.size());
    // u is the pair index over the number of pairs, k / 4 here, so the last pair stops at 0.75 and
    // not at 1; v is 0 on the right edge and 1 on the left.
    const float us[] = {0, 0.25f, 0.5f, 0.75f};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(us[k], uv[2 * k].x);
        EXPECT_FLOAT_EQ(us[k], uv[2 * k + 1].x);
        EXPECT_FLOAT_EQ(0, uv[2 * k].y);
        EXPECT_FLOAT_EQ(1, uv[2 * k + 1].y);
    }
}

TEST(CreateQuads, CountsFollowTheTruncatingFormula) {
    struct Case {
        int vertices;
        size_t indices;
    };
    // n vertices give 6 × (n / 2 − 1) indices in integer division, but not less than zero: 5
    // vertices leave the odd one out and give 6, 2000 give 6 × 999 = 5994.
    const Case cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 6}, {5, 6}, {6, 12}, {2000, 5994}};
    for (const Case& c : cases) {
        std::vector<int> triangles{1, 2, 3};
        DrawUtils::CreateQuads(c.vertices, triangles);
        EXPECT_EQ(c.indices, triangles.size()) << c.vertices << " vertices";
        for (int index : triangles) EXPECT_LT(index, c.vertices);
    }
}

TEST(GetIndexOfNearestPoint, TiesGoToTheLowestIndexAndEmptyGivesMinusOne) {
    const std::vector<Vector3> line{{-1, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    EXPECT_EQ(0, DrawUtils::GetIndexOfNearestPoint(line, {0, 5, 0}));
    EXPECT_EQ(1, DrawUtils::GetIndexOfNearestPoint(line, {1.9f, 0, 0}));
    EXPECT_EQ(1, DrawUtils::GetIndexOfNearestPoint(line, {2, 0, 0}));  // tie between 1 and 2
    EXPECT_EQ(2, DrawUtils::GetIndexOfNearestPoint(line, {30, 0, 0}));
    EXPECT_EQ(-1, DrawUtils::GetIndexOfNearestPoint({}, {0, 0, 0}));
}

TEST(GetRailDirAccuracy, LooksFourAheadOrFourBehindAndFallsBackOnShortLines) {
    // Points bend upwards so that forward and backward differences differ.
    const std::vector<Vector3> six{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}, {5, 3, 0}};
    struct Case {
        int nearest;
        Vector3 expected;
    };
    const Case cases[] = {
        {0, Vector3{4, 1, 0}.Normalized()},  // forward: s4 − s0
        {1, Vector3{4, 3, 0}.Normalized()},  // forward: s5 − s1
        {2, {1, 0, 0}},                      // within 4 of both ends
        {3, {1, 0, 0}},
        {4, Vector3{4, 1, 0}.Normalized()},  // backward: s4 − s0
        {5, Vector3{4, 3, 0}.Normalized()},  // backward: s5 − s1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearest);
        ExpectNear(c.expected, DrawUtils::GetRailDirAccuracy(six, six[static_cast<size_t>(c.nearest)]));
    }

    // With four points no index has a neighbour four away, so the answer is the fixed direction
    // (1, 0, 0) although this line runs straight up.
    const std::vector<Vector3> four{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 0}};
    for (const Vector3& p : four) ExpectNear({1, 0, 0}, DrawUtils::GetRailDirAccuracy(four, p));
    ExpectNear({1, 0, 0}, DrawUtils::GetRailDirAccuracy({}, {0, 0, 0}));
}

TEST(GetRailDir, UsesTheSecondHalfOfTheGatheredLine) {
    // count 5: from index 2 to the last point; the first half does not matter.
    const std::vector<Vector3> points{{0, 0, 0}, {0, 9, 0}, {1, 1, 0}, {2, 1, 0}, {4, 1, 0}};
    ExpectNear({1, 0, 0}, DrawUtils::GetRailDir(points));
    ExpectNear({0, -1, 0}, DrawUtils::GetRailDir({{0, 5, 0}, {0, 4, 0}, {0, 3, 0}}));
    // The start index is count / 2: 2 of 5, 1 of 3, and 1 of 2, which is already the last point.
    // The difference is then zero and the result stays zero, unlike the empty line, which falls
    // back to (1, 0, 0).
    ExpectNear({0, 0, 0}, DrawUtils::GetRailDir({{0, 5, 0}, {2, 2, 0}}));  // middle and last coincide
    ExpectNear({1, 0, 0}, DrawUtils::GetRailDir({}));
}

namespace {

struct Ribbon {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
};

Ribbon RibbonOf(const std::vector<Vector3>& gathered, float width) {
    Ribbon r;
    std::vector<Vector3> smoothed;
    DrawUtils::Smooth(gathered, smoothed);
    DrawUtils::CreateVertexPairs(smoothed, width, r.vertices);
    DrawUtils::CreateUVs(static_cast<int>(r.vertices.size()), r.uv);
    return r;
}

// Where pair k of the full ribbon lies on the drawn quad that spans it, at its share of the way.
float Deviation(const Ribbon& full, const std::vector<Vector3>& kept, const std::vector<Vector2>& keptUv) {
    float worst = 0;
    size_t q = 0;  // the drawn quad from kept pair q to q + 1
    for (size_t k = 0; 2 * k < full.vertices.size(); ++k) {
        // u serves as the pair's position along the ribbon. It rises evenly with k, and the kept
        // pairs must carry their original u for the search to find the right quad.
        const float u = full.uv[2 * k].x;
        while (2 * (q + 1) < keptUv.size() && keptUv[2 * (q + 1)].x < u) ++q;
        // The strict comparison above leaves a kept pair at the end of its quad, with t = 1. At
        // least two kept pairs with different u are needed, or the read runs past the list or the
        // division is by zero.
        const float u0 = keptUv[2 * q].x, u1 = keptUv[2 * (q + 1)].x, t = (u - u0) / (u1 - u0);
        for (size_t side = 0; side < 2; ++side) {
            const Vector3 a = kept[2 * q + side], b = kept[2 * (q + 1) + side];
            worst = std::max(worst, (full.vertices[2 * k + side] - (a + (b - a) * t)).Magnitude());
        }
    }
    return worst;
}

}  // namespace

// A straight stroke is one quad however long; a curve keeps the pairs it needs and every pair
// left out lies within the tolerance of the drawn quad at its share of the way; a long straight
// run is still cut into quads of at most 128 pairs.
TEST(SimplifyRibbon, DrawsStraightStretchesAsOneQuadAndCurvesWithinTheTolerance) {
    struct Case {
        const char* name;
        std::vector<Vector3> gathered;
        size_t maxPairs, minPairs;
    };
    // Sixty arc points smooth to 118 pairs, so the limit of 117 demands that at least one is
    // dropped. The zigzag is four rows of ten points run alternately right and left, with sharp
    // turns at the row ends. The 200 straight points give 398 pairs, or 397 steps; at 128 steps a
    // quad that takes 4 quads, hence 5 kept pairs.
    std::vector<Vector3> arc, zigzag;
    for (int i = 0; i < 60; ++i) arc.push_back({2 * std::cos(0.05f * i), 2 * std::sin(0.05f * i), 0});
    for (int i = 0; i < 40; ++i)
        zigzag.push_back({0.1f * (i % 20 < 10 ? i % 10 : 9 - i % 10), 0.3f * (i / 10), 0});
    const Case cases[] = {
        {"straight", StraightLine(30, 0.1f), 2, 2},
        {"long straight", StraightLine(200, 0.1f), 5, 5},  // 397 pairs: 128 at most a quad
        {"arc", arc, 117, 10},
        {"zigzag", zigzag, 30, 8},
    };
    for (const Case& c : cases) {
        const Ribbon full = RibbonOf(c.gathered, 0.09f);
        std::vector<Vector3> kept;
        std::vector<Vector2> keptUv;
        std::vector<int> triangles;
        DrawUtils::SimplifyRibbon(full.vertices, full.uv, 0.001f, kept, keptUv, triangles);
        const size_t pairs = kept.size() / 2;
        EXPECT_LE(pairs, c.maxPairs) << c.name;
        EXPECT_GE(pairs, c.minPairs) << c.name;
        ASSERT_EQ(kept.size(), keptUv.size()) << c.name;
        ExpectNear(full.vertices.front(), kept.front());
        ExpectNear(full.vertices.back(), kept.back());
        // The kept pairs are indexed afresh from 0, so the triangles must equal those of a plain
        // ribbon with that many vertices.
        std::vector<int> quads;
        DrawUtils::CreateQuads(static_cast<int>(kept.size()), quads);
        EXPECT_EQ(quads, triangles) << c.name;
        EXPECT_LE(Deviation(full, kept, keptUv), 0.001f) << c.name;
    }

    // The outputs start filled to check that a ribbon too short for a quad leaves them empty and
    // not stale.
    std::vector<Vector3> kept{{1, 1, 1}};
    std::vector<Vector2> keptUv{{1, 1}};
    std::vector<int> triangles{1};
    DrawUtils::SimplifyRibbon({{0, 0, 0}, {0, 1, 0}}, {{0, 0}, {0, 1}}, 0.001f, kept, keptUv, triangles);
    EXPECT_TRUE(kept.empty() && keptUv.empty() && triangles.empty()) << "one pair is no ribbon";
}
