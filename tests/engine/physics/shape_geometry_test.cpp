// Shape cleaning: what leaves these functions must be acceptable to the physics library.
#include "engine/physics/shape_geometry.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
    // A ribbon drawn as a figure eight: its outline's signed area is near zero, but every edge
    // still has the ribbon on its left.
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

TEST(Affine2, MaxScaleIsTheLargestStretch) {
    EXPECT_NEAR((geo::Affine2{2, 0, 0, 3, 0, 0}).MaxScale(), 3, 1e-5f);
    EXPECT_NEAR((geo::Affine2::Rotation(0.7f) * geo::Affine2{-4, 0, 0, 1, 0, 0}).MaxScale(), 4, 1e-4f);
}

}  // namespace
