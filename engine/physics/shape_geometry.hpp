#pragma once
// Plane geometry that turns authored and drawn shapes into pieces the physics library accepts.
// Everything here is free of the library's types so that it can be tested on its own: every
// piece that leaves these functions is safe to hand over (no near-duplicate neighbours, no
// degenerate polygons, at most MAX_POLYGON_VERTICES per convex piece, finite coordinates).
#include <array>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/mesh.hpp"

namespace engine::physics_geometry {

// The library refuses neighbouring vertices within its linear slop (0.005 units); the small
// margin keeps float rounding in its own check from ever landing on the wrong side.
constexpr float MIN_VERTEX_SPACING = 0.00505f;
constexpr int MAX_POLYGON_VERTICES = 8;
// The library's centroid step refuses polygons of area below float epsilon; keep well clear.
constexpr float MIN_POLYGON_AREA = 1.0e-5f;
// A polygon corner must stand this far off the chord of its neighbours (plus a share of the
// chord's length for float rounding), or the library's own hull may call it collinear and abort.
constexpr float MIN_CORNER_HEIGHT = 0.001f;
constexpr float CORNER_HEIGHT_PER_LENGTH = 1.0e-5f;
constexpr float MIN_CIRCLE_RADIUS = 0.005f;
// Far beyond any level; coordinates past this are dropped so squared distances stay finite.
constexpr float MAX_COORDINATE = 1.0e5f;
// A mesh collider's chain drops a vertex when the edge that replaces it passes within this of it
// (in the mesh's units): far below what a player sees, while a drawn ribbon chain keeps about one
// vertex in twenty. Every edge is a broadphase proxy, so fewer edges build faster and leave fewer seams.
constexpr float CHAIN_TOLERANCE = 0.002f;

// x' = a·x + b·y + tx, y' = c·x + d·y + ty: a collider's local plane mapped into its body's frame.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // Largest stretch of a unit length: how circles scale under non-uniform scale.
    float MaxScale() const;
    // This map applied after `inner`.
    Affine2 operator*(const Affine2& inner) const {
        return {a * inner.a + b * inner.c,        a * inner.b + b * inner.d,
                c * inner.a + d * inner.c,        c * inner.b + d * inner.d,
                a * inner.tx + b * inner.ty + tx, c * inner.tx + d * inner.ty + ty};
    }
    static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Rotation(float radians);
    // Every entry within `tolerance` of the other's.
    bool NearlyEquals(const Affine2& o, float tolerance) const;
};

struct CirclePiece {
    Vector2 center;
    float radius = 0;
};

struct PolygonPiece {
    std::array<Vector2, MAX_POLYGON_VERTICES> vertices{};
    int count = 0;  // counter-clockwise, convex, 3..MAX_POLYGON_VERTICES
};

// Everything one collider contributes to its body, in the body's frame.
struct ShapePieces {
    std::vector<CirclePiece> circles;
    std::vector<PolygonPiece> polygons;
    std::vector<std::vector<Vector2>> loops;  // counter-clockwise chain loops (solid outside)

    // Keeps the loops' storage for the next build: a chain rebuilt from the pool allocates nothing.
    void Clear();
    bool empty() const { return circles.empty() && polygons.empty() && loops.empty(); }
    // Appends an empty loop, reusing storage of loops cleared earlier.
    std::vector<Vector2>& NewLoop();
    void DropLastLoop();
    // Room for this many pieces of each kind before any list grows.
    void Reserve(size_t count);

private:
    std::vector<std::vector<Vector2>> spareLoops_;
};

bool IsUsable(Vector2 p);

// Adds a circle when its radius and centre are usable.
void AddCircle(Vector2 center, float radius, ShapePieces& out);

// Adds the convex hull of `points` as one polygon (split into a fan when the hull has more than
// MAX_POLYGON_VERTICES corners). Nothing is added when the hull is degenerate.
void AddConvexHull(const std::vector<Vector2>& points, ShapePieces& out);
// The same for the four corners of a mapped rectangle, in order around it either way; a clearly
// convex one is added without allocating (boxes are switched on while levels play).
void AddConvexQuad(std::array<Vector2, 4> corners, ShapePieces& out);

// Adds a simple polygon of any vertex count and either winding as convex pieces (ear clipping).
// A self-crossing outline falls back to the convex hull of what ear clipping could not use.
void AddPolygon(const std::vector<Vector2>& points, ShapePieces& out);

// Cleans a closed outline for a chain loop and adds it when at least 3 vertices remain: drops
// unusable points and merges neighbours closer than MIN_VERTEX_SPACING, also across the wrap.
// The winding is kept as given (a self-crossing ribbon has no meaningful signed area); with
// `toBody` the loop is mapped first, and turned around when the map mirrors it.
void AddLoop(const std::vector<Vector2>& loop, ShapePieces& out);
void AddLoop(const std::vector<Vector2>& loop, const Affine2& toBody, ShapePieces& out);

// Drops the vertices of a closed loop that lie within `tolerance` of the edge replacing them, in
// one linear pass. What remains is a subsequence of the loop that starts at its first vertex;
// every dropped vertex lies within `tolerance` of the kept edge that spans it, and a path that
// turns back on itself keeps its turning points. Loops of fewer than 4 vertices are left alone.
void SimplifyLoop(std::vector<Vector2>& loop, float tolerance);

// Convex hull, counter-clockwise, collinear and near-duplicate points removed.
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);
float SignedArea(const std::vector<Vector2>& polygon);

// The boundary loops of a triangle mesh (edges used by one triangle only), as local x/y points,
// oriented so that the triangles lie on their left: a ribbon comes out counter-clockwise whatever
// winding its triangles use, even when it crosses itself. Invalid indices and degenerate
// triangles are skipped; the result may be empty. A strip of quads laid out as a ribbon
// (vertex pairs across the strip, two triangles per quad) is read off directly: one side
// forward, the other back.
std::vector<std::vector<Vector2>> MeshOutline(const Mesh& mesh);
// The same into `loops`, reusing its storage.
void MeshOutline(const Mesh& mesh, std::vector<std::vector<Vector2>>& loops);
// MeshOutline with every loop simplified by SimplifyLoop (a ribbon's chain straight from the mesh,
// without storing its whole outline); a loop that would keep fewer than 3 vertices, being thinner
// than the tolerance everywhere, is kept whole. Still to be cleaned by AddLoop.
void ChainOutline(const Mesh& mesh, float tolerance, std::vector<std::vector<Vector2>>& loops);

}  // namespace engine::physics_geometry
