// Repeating textures: every triangle reaching the backend samples one tile (uv within 0..1),
// and the split pieces cover exactly the original area with the right part of the texture;
// unless the backend repeats textures itself.
#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using engine::Color;
using engine::DrawList;
using engine::DrawVertex;
using engine::Texture;
using engine::Vector2;

// Holds one submitted batch by value, so the checks can run after Flush whatever the list does
// with its own buffers. The texture stays a bare pointer, compared by address only.
struct Call {
    const Texture* texture;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

struct RecordingSink : engine::GeometrySink {
    std::vector<Call> calls;
    bool Submit(const Texture* t, const DrawVertex* v, int n, const int* idx, int m) override {
        calls.push_back({t, std::vector<DrawVertex>(v, v + n), std::vector<int>(idx, idx + m)});
        return true;
    }
};

// Half the absolute cross product of two edges, so winding does not matter and overlapping pieces
// add up instead of cancelling. For (0,0), (100,0), (100,50) it gives |100*50 - 100*0| / 2 = 2500,
// half of the test quad.
float Area(Vector2 a, Vector2 b, Vector2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

DrawVertex V(float x, float y, float u, float v) {
    return {{x, y}, Color::white(), {u, v}};
}

// u0 and v0 belong to the corner at (0, 0), u1 and v1 to the one at (100, 50). An end below its
// start mirrors the picture on that axis.
struct TileCase {
    const char* name;
    float u0, u1, v0, v1;
};

class TileSplit : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileSplit, PiecesStayInOneTileAndCoverTheQuad) {
    const TileCase c = GetParam();
    auto tex = Texture::Solid(4, 4, {255, 255, 255, 255});
    RecordingSink sink;
    DrawList list(&sink);
    // A 100 × 50 quad whose uv run linearly with position: u = u0 + x/100 (u1-u0), v likewise.
    list.AddQuad(tex.get(), V(0, 0, c.u0, c.v0), V(100, 0, c.u1, c.v0), V(100, 50, c.u1, c.v1),
                 V(0, 50, c.u0, c.v1));
    list.Flush();
    // However many pieces the quad is cut into, one texture must still give one call. The assert
    // also guards the calls[0] below.
    ASSERT_EQ(sink.calls.size(), 1u);
    const Call& call = sink.calls[0];
    float area = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number on an empty
    // list.
    for (size_t i = 0; i + 2 < call.indices.size(); i += 3) {
        const DrawVertex& a = call.vertices[call.indices[i]];
        const DrawVertex& b = call.vertices[call.indices[i + 1]];
        const DrawVertex& d = call.vertices[call.indices[i + 2]];
        area += Area(a.position, b.position, d.position);
        // The piece's tile, from its centroid in unsplit uv space; each vertex's submitted uv must
        // equal its unsplit uv minus that tile.
        const Vector2 centroid{(a.position.x + b.position.x + d.position.x) / 3,
                               (a.position.y + b.position.y + d.position.y) / 3};
        // The centroid lies inside its piece, so floor gives one clear tile. A corner can sit on a
        // border: in a piece spanning u 1 to 2, the corner at u = 2 must arrive as 2 - 1 = 1, not
        // as 0 of the next tile.
        const float cu = c.u0 + centroid.x / 100 * (c.u1 - c.u0), cv = c.v0 + centroid.y / 50 * (c.v1 - c.v0);
        const float tu = std::floor(cu), tv = std::floor(cv);
        for (const DrawVertex* p : {&a, &b, &d}) {
            // The range has no tolerance, unlike the comparison with the wanted uv below, where
            // interpolation may round.
            EXPECT_GE(p->uv.x, 0.0f);
            EXPECT_LE(p->uv.x, 1.0f);
            EXPECT_GE(p->uv.y, 0.0f);
            EXPECT_LE(p->uv.y, 1.0f);
            const float wantU = c.u0 + p->position.x / 100 * (c.u1 - c.u0) - tu;
            const float wantV = c.v0 + p->position.y / 50 * (c.v1 - c.v0) - tv;
            EXPECT_NEAR(p->uv.x, wantU, 1e-3f) << c.name;
            EXPECT_NEAR(p->uv.y, wantV, 1e-3f) << c.name;
        }
    }
    // A gap between pieces lowers the sum and an overlap raises it; 100 × 50 is 5000.
    EXPECT_NEAR(area, 5000.0f, 0.5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TileSplit,
                         ::testing::Values(TileCase{"inside", 0.1f, 0.9f, 0.0f, 1.0f},
                                           TileCase{"one shifted tile", 2.0f, 3.0f, 0.0f, 1.0f},
                                           TileCase{"rail tiling", 0.0f, 3.63f, 0.0f, 1.0f},
                                           TileCase{"both axes", -1.25f, 2.5f, 0.5f, 2.75f},
                                           TileCase{"scrolled", 0.37f, 4.37f, 0.0f, 1.0f},
                                           TileCase{"reversed", 3.0f, 0.0f, 1.0f, 0.0f}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "both axes" becomes "both_axes".
                             for (char& ch : n)
                                 if (ch == ' ') ch = '_';
                             return n;
                         });

TEST(DrawList, BatchesConsecutiveTrianglesOfOneTextureOnly) {
    auto a = Texture::Solid(1, 1, {255, 0, 0, 255});
    auto b = Texture::Solid(1, 1, {0, 255, 0, 255});
    RecordingSink sink;
    DrawList list(&sink);
    const DrawVertex q[4] = {V(0, 0, 0, 0), V(1, 0, 1, 0), V(1, 1, 1, 1), V(0, 1, 0, 1)};
    // Each quad is two triangles, six indices, so the first two share a call of 12. The last a
    // must not join them, since that would draw it before b. A null texture forms a batch of its
    // own.
    const Texture* order[] = {a.get(), a.get(), b.get(), a.get(), nullptr};
    for (const Texture* t : order) list.AddQuad(t, q[0], q[1], q[2], q[3]);
    list.Flush();
    ASSERT_EQ(sink.calls.size(), 4u);
    EXPECT_EQ(sink.calls[0].indices.size(), 12u);
    EXPECT_EQ(sink.calls[1].texture, b.get());
    EXPECT_EQ(sink.calls[3].texture, nullptr);
    EXPECT_EQ(list.stats().drawCalls, 4);
}

// A sink that repeats textures itself gets each triangle whole, its uv moved by whole tiles only.
TEST(DrawList, ASinkThatRepeatsTexturesGetsWholeTrianglesShiftedByWholeTiles) {
    struct RepeatingSink : RecordingSink {
        bool RepeatsTextures() const override { return true; }
    } sink;
    auto tex = Texture::Solid(1, 1, {255, 255, 255, 255});
    DrawList list(&sink);
    // The lowest uv is (2.25, -1.5), whose floor is (2, -2), hence the shift of -2 and +2 expected
    // below. These values are exact in binary floating point, so EXPECT_EQ needs no tolerance.
    const DrawVertex q[4] = {V(0, 0, 2.25f, -1.5f), V(4, 0, 6.75f, -1.5f), V(4, 1, 6.75f, 0.5f),
                             V(0, 1, 2.25f, 0.5f)};
    list.AddQuad(tex.get(), q[0], q[1], q[2], q[3]);
    list.Flush();
    ASSERT_EQ(sink.calls.size(), 1u);
    ASSERT_EQ(sink.calls[0].indices.size(), 6u);
    for (const DrawVertex& v : sink.calls[0].vertices) {
        // Matches by position, because the order of submitted vertices is left open. The four
        // corners differ, so a match is unique, and a vertex created by splitting finds none and
        // stops the test.
        const DrawVertex* original = nullptr;
        for (const DrawVertex& o : q)
            if (o.position.x == v.position.x && o.position.y == v.position.y) original = &o;
        ASSERT_NE(original, nullptr);
        EXPECT_EQ(v.uv.x, original->uv.x - 2.0f);
        EXPECT_EQ(v.uv.y, original->uv.y + 2.0f);
    }
}

TEST(DrawList, DropsBrokenInputAndBoundsWildTiling) {
    auto tex = Texture::Solid(1, 1, {255, 255, 255, 255});
    RecordingSink sink;
    DrawList list(&sink);
    // NaN makes every ordered comparison false, so a plain "less than" range test does not catch
    // it.
    const float nan = std::nanf("");
    const DrawVertex bad[3] = {V(0, 0, nan, 0), V(1, 0, 1, 0), V(1, 1, 1, 1)};
    // Index 7 points past the three vertices passed with it.
    const int outOfRange[3] = {0, 1, 7};
    list.AddTriangles(tex.get(), bad, 3, outOfRange, 3);
    const int idx[3] = {0, 1, 2};
    list.AddTriangles(tex.get(), bad, 3, idx, 3);
    // Cut tile by tile, u from 0 to 1e7 would give millions of pieces, so this triangle has to
    // come through as one.
    const DrawVertex wild[3] = {V(0, 0, 0, 0), V(1, 0, 1e7f, 0), V(1, 1, 1e7f, 1)};
    list.AddTriangles(tex.get(), wild, 3, idx, 3);
    list.Flush();
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].indices.size(), 3u);  // only the wild one, wrapped as a whole
    for (const DrawVertex& v : sink.calls[0].vertices) EXPECT_LE(v.uv.x, 1.0f);
}

}  // namespace
