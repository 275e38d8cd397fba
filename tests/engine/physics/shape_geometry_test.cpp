// Shape cleaning: what leaves these functions must be acceptable to the physics library.
#include "engine/physics/shape_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "physics_test_util.hpp"

namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;
namespace geo = engine::physics_geometry;

float Dist(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void ExpectLoopAcceptable(const std::vector<Vector2>& loop) {
    ASSERT_GE(loop.size(), 3u);
    for (size_t i = 0; i < loop.size(); ++i)
        EXPECT_GE(Dist(loop[i], loop[(i + 1) % loop.size()]), geo::MIN_VERTEX_SPACING) << i;
}

void ExpectPolygonAcceptable(const geo::PolygonPiece& p) {
    ASSERT_GE(p.count, 3);
    ASSERT_LE(p.count, geo::MAX_POLYGON_VERTICES);
    std::vector<Vector2> v(p.vertices.begin(), p.vertices.begin() + p.count);
    EXPECT_GE(geo::SignedArea(v), geo::MIN_POLYGON_AREA);
    for (int i = 0; i < p.count; ++i) {
        const Vector2 a = v[static_cast<size_t>(i)], b = v[static_cast<size_t>((i + 1) % p.count)],
                      c = v[static_cast<size_t>((i + 2) % p.count)];
        EXPECT_GT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f);  // strictly convex
        EXPECT_GE(Dist(a, b), geo::MIN_VERTEX_SPACING);
    }
}

TEST(MeshOutline, ARibbonIsOneCounterClockwiseLoopAroundItsEdge) {
    // Clockwise triangles, as rails build them.
    const Mesh ribbon = physics_test::RibbonMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.5f);
    const auto loops = geo::MeshOutline(ribbon);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].size(), ribbon.vertices.size());  // every vertex lies on the edge
    EXPECT_GT(geo::SignedArea(loops[0]), 0.0f);
    EXPECT_NEAR(geo::SignedArea(loops[0]), 2.5f * 1.0f, 1e-4f);  // smoothed length 2.5, width 1
}

TEST(MeshOutline, OrientationFollowsTheTrianglesNotTheLoopsArea) {
    // A ribbon drawn as a figure eight: its centre line encloses no area either way round, but
    // every edge of the outline still has the ribbon on its left.
    std::vector<Vector3> eight;
    for (int i = 0; i <= 80; ++i) {
        const float t = static_cast<float>(i) / 80 * 2 * engine::PI;
        eight.push_back({3 * std::sin(t), 1.5f * std::sin(2 * t), 0});
    }
    const Mesh ribbon = physics_test::RibbonMesh(eight, 0.1f);
    const auto loops = geo::MeshOutline(ribbon);
    ASSERT_EQ(loops.size(), 1u);
    // Even vertices lie on the right of the direction of travel: the loop runs forward along them.
    const auto& loop = loops[0];
    for (size_t k = 0; k + 2 < ribbon.vertices.size(); k += 2) {
        const Vector2 here{ribbon.vertices[k].x, ribbon.vertices[k].y};
        const Vector2 next{ribbon.vertices[k + 2].x, ribbon.vertices[k + 2].y};
        const auto at = std::find(loop.begin(), loop.end(), here);
        ASSERT_NE(at, loop.end());
        EXPECT_EQ(*(at + 1 == loop.end() ? loop.begin() : at + 1), next) << k;
    }

    // Counter-clockwise triangles give the same loop.
    Mesh flipped = ribbon;
    for (size_t t = 0; t < flipped.triangles.size(); t += 3)
        std::swap(flipped.triangles[t], flipped.triangles[t + 1]);
    const auto same = geo::MeshOutline(flipped);
    ASSERT_EQ(same.size(), 1u);
    EXPECT_EQ(same[0].size(), loop.size());
    EXPECT_NEAR(geo::SignedArea(same[0]), geo::SignedArea(loop), 1e-3f);
}

TEST(MeshOutline, SkipsBrokenTrianglesAndKeepsSeparateParts) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {NAN, 0, 0}};
    mesh.triangles = {0, 2, 1, 3, 5, 4,  0, 1, 99, 0,
                      0, 1, 1, 2, 6, -1, 0, 1, 2,  1};  // two good, four broken, a stray pair
    const auto loops = geo::MeshOutline(mesh);
    ASSERT_EQ(loops.size(), 2u);
    for (const auto& loop : loops) {
        EXPECT_EQ(loop.size(), 3u);
        EXPECT_GT(geo::SignedArea(loop), 0.0f);
    }
    EXPECT_TRUE(geo::MeshOutline(Mesh{}).empty());
}

TEST(AddLoop, MergesNearNeighboursAcrossTheWrapAndDropsWhatIsLeftTooSmall) {
    geo::ShapePieces out;
    geo::AddLoop({{0, 0}, {0.001f, 0}, {1, 0}, {1, 1}, {1, 1.004f}, {0, 1}, {0.002f, 0.003f}}, out);
    ASSERT_EQ(out.loops.size(), 1u);
    EXPECT_EQ(out.loops[0].size(), 4u);
    ExpectLoopAcceptable(out.loops[0]);

    geo::ShapePieces none;
    geo::AddLoop({{0, 0}, {0.003f, 0}, {0.003f, 0.003f}}, none);    // all within 0.005
    geo::AddLoop({{0, 0}, {1, 0}}, none);                           // two points
    geo::AddLoop({{0, 0}, {NAN, 1}, {1, 0}, {INFINITY, 0}}, none);  // two usable points
    geo::AddLoop({{0, 0}, {2e5f, 0}, {3e5f, 1}, {0, 1}}, none);     // beyond any level
    EXPECT_TRUE(none.empty());
}

TEST(AddLoop, AMirrorTurnsTheLoopAroundSoItStaysCounterClockwise) {
    geo::ShapePieces out;
    geo::AddLoop({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, geo::Affine2{-2, 0, 0, 1, 5, 0}, out);
    ASSERT_EQ(out.loops.size(), 1u);
    EXPECT_NEAR(geo::SignedArea(out.loops[0]), 2.0f, 1e-5f);
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return Dist(p, {a.x + t * dx, a.y + t * dy});
}

// `kept` is `full` with vertices left out, in the same cyclic order and orientation, and every
// left-out vertex lies within `tolerance` of the kept edge that spans it.
void ExpectSimplificationOf(const std::vector<Vector2>& full, const std::vector<Vector2>& kept,
                            float tolerance, const std::string& what) {
    ASSERT_GE(kept.size(), 3u) << what;
    const auto start = std::find(full.begin(), full.end(), kept[0]);
    ASSERT_NE(start, full.end()) << what;
    const size_t n = full.size(), offset = static_cast<size_t>(start - full.begin());
    size_t next = 1;  // the kept vertex looked for next
    Vector2 from = kept[0];
    float worst = 0;
    std::vector<Vector2> spanned;
    for (size_t i = 1; i <= n; ++i) {
        const Vector2 p = full[(offset + i) % n];
        const Vector2 to = kept[next % kept.size()];
        if (p == to && (next < kept.size() || i == n)) {
            for (Vector2 q : spanned) worst = std::max(worst, DistanceToSegment(q, from, to));
            spanned.clear();
            from = to;
            ++next;
        } else {
            spanned.push_back(p);
        }
    }
    EXPECT_EQ(next, kept.size() + 1) << what << ": kept vertices out of order or not in the outline";
    EXPECT_LE(worst, tolerance * 1.001f + 1e-6f) << what;
}

// Strokes with the features that matter to simplification: smooth bends, hairpins, loops over
// themselves, jitter, repeated points, long straight runs.
std::vector<Vector3> TestStroke(std::mt19937& rng, int kind) {
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<Vector3> p;
    const int n = std::uniform_int_distribution<int>(3, 400)(rng);
    const float spacing = uniform(0.005f, 0.1f);
    Vector3 at{uniform(-3, 3), uniform(-3, 3), 0};
    float heading = uniform(0, 6.3f), turn = uniform(-0.3f, 0.3f);
    for (int i = 0; i < n; ++i) {
        switch (kind) {
            case 0:  // smooth curve of slowly changing curvature
                turn += uniform(-0.02f, 0.02f);
                break;
            case 1:  // zig-zag
                turn = i % 2 ? 2.5f : -2.5f;
                break;
            case 2:  // jittery hand
                turn = uniform(-0.6f, 0.6f);
                break;
            case 3:  // straight, then straight back over itself
                turn = i == n / 2 ? 3.14159f : 0.0f;
                break;
            default:  // a spiral with repeated points
                turn = 0.25f;
                if (i % 3 == 0 && !p.empty()) {
                    p.push_back(p.back());
                    continue;
                }
                break;
        }
        heading += turn;
        at += Vector3{std::cos(heading), std::sin(heading), 0} * spacing;
        p.push_back(at);
    }
    return p;
}

// The same cyclic sequence, whichever vertex each starts at.
bool SameLoop(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.size() != b.size() || a.empty()) return a.size() == b.size();
    const auto at = std::find(b.begin(), b.end(), a[0]);
    if (at == b.end()) return false;
    std::vector<Vector2> rotated(at, b.end());
    rotated.insert(rotated.end(), b.begin(), at);
    return rotated == a;
}

TEST(MeshOutline, TheRailLayoutReadsAsTheGeneralBoundaryWalkWould) {
    std::mt19937 rng(99);
    for (int i = 0; i < 200; ++i) {
        Mesh ribbon = physics_test::RibbonMesh(TestStroke(rng, i % 5), 0.1f);
        if (i % 2)  // the other winding
            for (size_t t = 0; t < ribbon.triangles.size(); t += 3)
                std::swap(ribbon.triangles[t], ribbon.triangles[t + 1]);
        Mesh general = ribbon;
        general.triangles.insert(general.triangles.end(), {0, 0, 1});  // skipped, but not the layout
        const auto fast = geo::MeshOutline(ribbon), walked = geo::MeshOutline(general);
        ASSERT_EQ(fast.size(), walked.size()) << i;
        for (size_t l = 0; l < fast.size(); ++l) EXPECT_TRUE(SameLoop(fast[l], walked[l])) << i;
    }
}

TEST(ChainOutline, KeepsTheOutlineWithinToleranceWithFewerVertices) {
    std::mt19937 rng(314);
    size_t fullVertices = 0, keptVertices = 0;
    for (int i = 0; i < 400; ++i) {
        const int kind = i % 5;
        // Now and then a strip barely wider than the tolerance, whose orientation is the hardest to read.
        const float halfWidth =
            i % 7 == 0 ? 0.0015f : std::uniform_real_distribution<float>(0.01f, 0.3f)(rng);
        Mesh mesh = physics_test::RibbonMesh(TestStroke(rng, kind), halfWidth);
        // Every other case leaves the rail layout (a stray triangle), so the general path runs too.
        const bool general = i % 2 == 1;
        if (general) mesh.triangles.insert(mesh.triangles.end(), {0, 0, 1});
        const auto full = geo::MeshOutline(mesh);
        std::vector<std::vector<Vector2>> kept;
        geo::ChainOutline(mesh, geo::CHAIN_TOLERANCE, kept);
        ASSERT_EQ(kept.size(), full.size());
        for (size_t l = 0; l < full.size(); ++l) {
            ExpectSimplificationOf(full[l], kept[l], geo::CHAIN_TOLERANCE,
                                   "case " + std::to_string(i) + (general ? " (general)" : ""));
            fullVertices += full[l].size();
            keptVertices += kept[l].size();
        }
    }
    EXPECT_LT(keptVertices, fullVertices);  // zig-zags and jitter keep most of theirs
}

TEST(ChainOutline, ASmoothDrawnRailKeepsAboutOneVertexInTwenty) {
    std::vector<Vector3> stroke;  // a long stroke as drawn: points 0.02 apart
    for (int i = 0; i < 1000; ++i) {
        const float x = -2.5f + 0.02f * static_cast<float>(i);
        stroke.push_back({x, 0.5f * std::sin(x), 0});
    }
    const Mesh mesh = physics_test::RibbonMesh(stroke, 0.09f);
    std::vector<std::vector<Vector2>> kept;
    geo::ChainOutline(mesh, geo::CHAIN_TOLERANCE, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_LT(kept[0].size(), mesh.vertices.size() / 15);
    // Still the same ribbon: counter-clockwise, with the same area, and its four corners kept.
    const float fullArea = geo::SignedArea(geo::MeshOutline(mesh)[0]);
    EXPECT_GT(fullArea, 0.0f);
    EXPECT_NEAR(geo::SignedArea(kept[0]), fullArea, 2 * geo::CHAIN_TOLERANCE * 20.0f);
    for (size_t corner : {size_t{0}, size_t{1}, mesh.vertices.size() - 2, mesh.vertices.size() - 1}) {
        const Vector3 v = mesh.vertices[corner];
        EXPECT_NE(std::find(kept[0].begin(), kept[0].end(), Vector2{v.x, v.y}), kept[0].end()) << corner;
    }
}

TEST(ChainOutline, ARibbonThinnerThanTheToleranceKeepsItsWholeOutline) {
    const Mesh sliver = physics_test::RibbonMesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 0.0002f);
    std::vector<std::vector<Vector2>> kept;
    geo::ChainOutline(sliver, geo::CHAIN_TOLERANCE, kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], geo::MeshOutline(sliver)[0]);
}

TEST(SimplifyLoop, DropsStraightRunsAndKeepsTurnsBack) {
    // A square with points along its sides keeps its corners.
    std::vector<Vector2> square;
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i % 10) / 10;
        const Vector2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
        const Vector2 a = corners[i / 10], b = corners[i / 10 + 1];
        square.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
    geo::SimplifyLoop(square, 0.002f);
    EXPECT_EQ(square, (std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));

    // Out along a line and back a hair above it: the far end stays although it is on the line.
    std::vector<Vector2> hairpin = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0.001f}, {1, 0.001f}};
    geo::SimplifyLoop(hairpin, 0.002f);
    EXPECT_EQ(hairpin, (std::vector<Vector2>{{0, 0}, {3, 0}}));

    // Unusable points are kept for the cleaning to drop, and the pass still ends.
    std::vector<Vector2> broken = {{0, 0}, {1, 0}, {NAN, 0}, {2, 0}, {2, 1}, {INFINITY, 1}, {0, 1}};
    geo::SimplifyLoop(broken, 0.002f);
    EXPECT_LE(broken.size(), 7u);
    EXPECT_NE(std::find_if(broken.begin(), broken.end(), [](Vector2 p) { return std::isnan(p.x); }),
              broken.end());
}

struct PolygonCase {
    const char* name;
    std::vector<Vector2> points;
    size_t minPieces, maxPieces;
    float area;
};

class AddPolygonCases : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(AddPolygonCases, ProducesAcceptableConvexPiecesCoveringTheArea) {
    const PolygonCase c = GetParam();
    geo::ShapePieces out;
    geo::AddPolygon(c.points, out);
    EXPECT_GE(out.polygons.size(), c.minPieces) << c.name;
    EXPECT_LE(out.polygons.size(), c.maxPieces) << c.name;
    float area = 0;
    for (const auto& p : out.polygons) {
        ExpectPolygonAcceptable(p);
        area += geo::SignedArea(std::vector<Vector2>(p.vertices.begin(), p.vertices.begin() + p.count));
    }
    EXPECT_NEAR(area, c.area, 1e-3f) << c.name;
}

std::vector<Vector2> Circle(int n, float r) {
    std::vector<Vector2> v;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n) * 2 * engine::PI;
        v.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return v;
}

float CircleArea(int n, float r) {
    return 0.5f * static_cast<float>(n) * r * r * std::sin(2 * engine::PI / static_cast<float>(n));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddPolygonCases,
    ::testing::Values(
        PolygonCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1, 1},
        PolygonCase{"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1, 1},
        PolygonCase{"collinear", {{0, 0}, {1, 0}, {2, 0}}, 0, 0, 0},
        PolygonCase{"sliver", {{0, 0}, {1, 0}, {2, 1e-6f}}, 0, 0, 0},
        PolygonCase{"repeated points", {{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 1}}, 1, 1, 1},
        PolygonCase{"twenty-gon", Circle(20, 1), 3, 4, CircleArea(20, 1)},
        PolygonCase{"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, 4, 3},
        PolygonCase{"too few", {{0, 0}, {1, 1}}, 0, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(AddPolygon, ASelfCrossingOutlineStillGivesAcceptablePieces) {
    geo::ShapePieces out;
    geo::AddPolygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}, {1, -1}, {3, 1}}, out);  // bow ties
    EXPECT_FALSE(out.polygons.empty());
    for (const auto& p : out.polygons) ExpectPolygonAcceptable(p);
}

TEST(ConvexHull, DropsInteriorCollinearAndNearDuplicatePoints) {
    const auto hull =
        geo::ConvexHull({{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0.001f, 2}, {2, 2.002f}});
    ASSERT_EQ(hull.size(), 4u);
    EXPECT_NEAR(geo::SignedArea(hull), 4, 0.01f);
    EXPECT_TRUE(geo::ConvexHull({{0, 0}, {1, 1}, {2, 2}}).empty());
}

// A box's corners go in either way round (a mirror turns them); a clear box is one piece, the
// same four corners the hull gives, and a box flattened to a line gives what its hull gives.
TEST(AddConvexQuad, GivesWhatTheHullGivesForBoxesTurnedMirroredOrFlat) {
    using engine::physics_geometry::AddConvexHull;
    using engine::physics_geometry::AddConvexQuad;
    using engine::physics_geometry::ShapePieces;
    const std::array<std::array<Vector2, 4>, 4> boxes = {{
        {{{0, 0}, {2, 0}, {2, 1}, {0, 1}}},                  // counter-clockwise
        {{{0, 0}, {0, 1}, {2, 1}, {2, 0}}},                  // mirrored: clockwise
        {{{1, 0}, {2, 1}, {1, 2}, {0, 1}}},                  // turned 45 degrees
        {{{0, 0}, {2, 0}, {2, 0.000001f}, {0, 0.000001f}}},  // flat
    }};
    for (size_t i = 0; i < boxes.size(); ++i) {
        ShapePieces quad, hull;
        AddConvexQuad(boxes[i], quad);
        AddConvexHull(std::vector<Vector2>(boxes[i].begin(), boxes[i].end()), hull);
        ASSERT_EQ(quad.polygons.size(), hull.polygons.size()) << "box " << i;
        EXPECT_EQ(quad.polygons.size(), i < 3 ? 1u : 0u) << "box " << i;
        for (size_t k = 0; k < quad.polygons.size(); ++k) {
            ASSERT_EQ(quad.polygons[k].count, 4) << "box " << i;
            for (int v = 0; v < 4; ++v) {
                const Vector2 corner = quad.polygons[k].vertices[static_cast<size_t>(v)];
                EXPECT_NE(std::find(hull.polygons[k].vertices.begin(), hull.polygons[k].vertices.begin() + 4,
                                    corner),
                          hull.polygons[k].vertices.begin() + 4)
                    << "box " << i;
            }
        }
    }
}

TEST(Affine2, MaxScaleIsTheLargestStretch) {
    EXPECT_NEAR((geo::Affine2{2, 0, 0, 3, 0, 0}).MaxScale(), 3, 1e-5f);
    EXPECT_NEAR((geo::Affine2::Rotation(0.7f) * geo::Affine2{-4, 0, 0, 1, 0, 0}).MaxScale(), 4, 1e-4f);
}

}  // namespace
