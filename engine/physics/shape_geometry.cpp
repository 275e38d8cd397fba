#include "engine/physics/shape_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::physics_geometry {

namespace {

// Ear clipping is quadratic per ear; outlines longer than this become their convex hull.
constexpr size_t MAX_EAR_CLIP_VERTICES = 256;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float DistanceSquared(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// How much corner b must turn between a and c: twice the area of (a, b, c) it needs.
float CornerMargin(Vector2 a, Vector2 c) {
    const float chord = std::sqrt(DistanceSquared(a, c));
    return (MIN_CORNER_HEIGHT + CORNER_HEIGHT_PER_LENGTH * chord) * chord;
}

// b turns left clearly enough for any float evaluation to agree.
bool StrictCorner(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, c) > CornerMargin(a, c);
}
bool FlatCorner(Vector2 a, Vector2 b, Vector2 c) {
    return !(std::fabs(Cross(a, b, c)) > CornerMargin(a, c));
}

bool TooClose(Vector2 a, Vector2 b) {
    return DistanceSquared(a, b) < MIN_VERTEX_SPACING * MIN_VERTEX_SPACING;
}

// Drops unusable points and merges neighbours that are too close, also across the wrap.
void CleanClosedInPlace(std::vector<Vector2>& v) {
    size_t kept = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vector2 p = v[i];
        if (!IsUsable(p)) continue;
        if (kept > 0 && TooClose(v[kept - 1], p)) continue;
        v[kept++] = p;
    }
    while (kept >= 2 && TooClose(v[kept - 1], v[0])) --kept;
    v.resize(kept);
}

std::vector<Vector2> CleanClosed(const std::vector<Vector2>& in) {
    std::vector<Vector2> out = in;
    CleanClosedInPlace(out);
    return out;
}

// A convex counter-clockwise polygon of 3..8 vertices, checked the way the library checks it.
void AddConvexPiece(const Vector2* v, int count, ShapePieces& out) {
    if (count < 3 || count > MAX_POLYGON_VERTICES) return;
    PolygonPiece piece;
    for (int i = 0; i < count; ++i) {
        if (!IsUsable(v[i])) return;
        if (TooClose(v[i], v[(i + 1) % count])) return;
        piece.vertices[static_cast<size_t>(i)] = v[i];
    }
    piece.count = count;
    float area = 0;
    for (int i = 0; i < count; ++i) area += Cross(v[0], v[i], v[(i + 1) % count]);
    if (!(area * 0.5f >= MIN_POLYGON_AREA)) return;
    for (int i = 0; i < count; ++i)  // strictly convex, so the library's own hull keeps every corner
        if (!StrictCorner(v[i], v[(i + 1) % count], v[(i + 2) % count])) return;
    out.polygons.push_back(piece);
}

// Splits a convex counter-clockwise polygon into a fan of pieces of at most 8 corners.
void AddConvexFan(const std::vector<Vector2>& hull, ShapePieces& out) {
    const int n = static_cast<int>(hull.size());
    if (n < 3) return;
    if (n <= MAX_POLYGON_VERTICES) {
        AddConvexPiece(hull.data(), n, out);
        return;
    }
    Vector2 piece[MAX_POLYGON_VERTICES];
    for (int start = 1; start < n - 1; start += MAX_POLYGON_VERTICES - 2) {
        int count = 0;
        piece[count++] = hull[0];
        for (int i = start; i < n && count < MAX_POLYGON_VERTICES; ++i)
            piece[count++] = hull[static_cast<size_t>(i)];
        AddConvexPiece(piece, count, out);
    }
}

// Removes corners that hardly turn (either way): they carry no shape and would make slivers.
void DropFlatCorners(std::vector<Vector2>& poly) {
    bool changed = true;
    while (changed && poly.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < poly.size() && poly.size() >= 3; ++i) {
            const size_t n = poly.size();
            if (FlatCorner(poly[(i + n - 1) % n], poly[i], poly[(i + 1) % n])) {
                poly.erase(poly.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            }
        }
    }
    if (poly.size() >= 2) poly = CleanClosed(poly);
}

uint32_t FloatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool IsUsable(Vector2 p) {
    // On the magnitude bits, NaN and infinities lie above every finite value: one integer compare.
    constexpr uint32_t MAGNITUDE = 0x7fffffffu;
    return std::max(FloatBits(p.x) & MAGNITUDE, FloatBits(p.y) & MAGNITUDE) <= FloatBits(MAX_COORDINATE);
}

float Affine2::MaxScale() const {
    const float t = a * a + b * b + c * c + d * d;
    const float det = Determinant();
    const float disc = std::max(0.0f, t * t - 4 * det * det);
    return std::sqrt((t + std::sqrt(disc)) * 0.5f);
}

Affine2 Affine2::Rotation(float radians) {
    if (radians == 0) return {};
    const float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, -sn, sn, cs, 0, 0};
}

bool Affine2::NearlyEquals(const Affine2& o, float tolerance) const {
    return std::fabs(a - o.a) <= tolerance && std::fabs(b - o.b) <= tolerance &&
           std::fabs(c - o.c) <= tolerance && std::fabs(d - o.d) <= tolerance &&
           std::fabs(tx - o.tx) <= tolerance && std::fabs(ty - o.ty) <= tolerance;
}

float SignedArea(const std::vector<Vector2>& polygon) {
    const size_t n = polygon.size();
    if (n < 3) return 0;
    // Relative to the first vertex: exact for shapes far from the origin, and no wrap-around term.
    const double ox = polygon[0].x, oy = polygon[0].y;
    double area = 0;
    double px = polygon[1].x - ox, py = polygon[1].y - oy;
    for (size_t i = 2; i < n; ++i) {
        const double qx = polygon[i].x - ox, qy = polygon[i].y - oy;
        area += px * qy - qx * py;
        px = qx;
        py = qy;
    }
    return static_cast<float>(area * 0.5);
}

void AddCircle(Vector2 center, float radius, ShapePieces& out) {
    if (!IsUsable(center) || !std::isfinite(radius) || radius < MIN_CIRCLE_RADIUS || radius > MAX_COORDINATE)
        return;
    out.circles.push_back({center, radius});
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::erase_if(points, [](Vector2 p) { return !IsUsable(p); });
    std::sort(points.begin(), points.end(),
              [](Vector2 p, Vector2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
    if (points.size() < 3) return {};
    // Andrew's monotone chain; `<= 0` drops collinear corners.
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    hull = CleanClosed(hull);
    // Merging near corners, or corners that hardly turn, can leave one that no longer clearly turns left.
    bool changed = true;
    while (changed && hull.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < hull.size() && hull.size() >= 3; ++i) {
            const size_t n = hull.size();
            if (!StrictCorner(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n])) {
                hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                break;
            }
        }
    }
    if (hull.size() < 3) return {};
    return hull;
}

void AddConvexHull(const std::vector<Vector2>& points, ShapePieces& out) {
    AddConvexFan(ConvexHull(points), out);
}

void AddConvexQuad(std::array<Vector2, 4> corners, ShapePieces& out) {
    if (Cross(corners[0], corners[1], corners[2]) < 0) std::reverse(corners.begin(), corners.end());
    const size_t before = out.polygons.size();
    AddConvexPiece(corners.data(), 4, out);
    if (out.polygons.size() == before)  // degenerate or nearly so: whatever its hull makes of it
        AddConvexHull(std::vector<Vector2>(corners.begin(), corners.end()), out);
}

void AddPolygon(const std::vector<Vector2>& points, ShapePieces& out) {
    std::vector<Vector2> poly = CleanClosed(points);
    DropFlatCorners(poly);
    if (poly.size() < 3) return;
    const float area = SignedArea(poly);
    if (!(std::fabs(area) >= MIN_POLYGON_AREA)) return;
    if (area < 0) std::reverse(poly.begin(), poly.end());

    // A convex outline of few corners is one piece.
    const size_t n = poly.size();
    bool convex = true;
    for (size_t i = 0; i < n && convex; ++i)
        convex = StrictCorner(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]);
    if (convex) {
        AddConvexFan(poly, out);
        return;
    }
    if (n > MAX_EAR_CLIP_VERTICES) {
        AddConvexHull(poly, out);
        return;
    }

    std::vector<Vector2> rest = poly;
    while (rest.size() > 3) {
        DropFlatCorners(rest);  // clipping an ear can leave its neighbours flat
        const size_t m = rest.size();
        if (m <= 3) break;
        bool clipped = false;
        for (size_t i = 0; i < m; ++i) {
            const Vector2 a = rest[(i + m - 1) % m], b = rest[i], c = rest[(i + 1) % m];
            if (!StrictCorner(a, b, c)) continue;
            bool ear = true;
            for (size_t j = 0; j < m && ear; ++j) {
                if (j == i || j == (i + 1) % m || j == (i + m - 1) % m) continue;
                ear = !PointInTriangle(rest[j], a, b, c);
            }
            if (!ear) continue;
            const Vector2 tri[3] = {a, b, c};
            AddConvexPiece(tri, 3, out);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {  // self-crossing: no ear left
            AddConvexHull(rest, out);
            return;
        }
    }
    if (rest.size() == 3) AddConvexPiece(rest.data(), 3, out);
}

void ShapePieces::Clear() {
    circles.clear();
    polygons.clear();
    while (!loops.empty()) DropLastLoop();
}

std::vector<Vector2>& ShapePieces::NewLoop() {
    if (spareLoops_.empty()) return loops.emplace_back();
    loops.push_back(std::move(spareLoops_.back()));
    spareLoops_.pop_back();
    loops.back().clear();
    return loops.back();
}

void ShapePieces::Reserve(size_t count) {
    circles.reserve(count);
    polygons.reserve(count);
    loops.reserve(count);
    spareLoops_.reserve(count);
}

void ShapePieces::DropLastLoop() {
    if (loops.empty()) return;
    spareLoops_.push_back(std::move(loops.back()));
    loops.pop_back();
}

namespace {

// Simplifies a closed loop in one pass. `feed(add)` calls add(p) for every vertex after `first`,
// in order, and returns false to give up. Kept vertices go to `out`, starting with `first`.
//
// From each kept vertex (the anchor) the walk goes on while one straight edge from the anchor can
// still pass within tolerance of every vertex walked over, then keeps the last vertex such an
// edge could end at. Distances are measured across a reference direction u, the way to the first
// vertex beyond tolerance: in coordinates X along u and Y across it, a vertex (X, Y) lies within
// tolerance of the edge to (Xe, Ye) when |Y − X·Ye/Xe| ≤ tolerance and 0 < X ≤ Xe (this gap
// across u is never shorter than the true distance). So the edges that can still end somewhere
// are the slopes Ye/Xe in [lo, hi], narrowed at each vertex by (Y ∓ tolerance)/X, and a vertex
// can end an edge when its slope lies in the range and no vertex walked over lies farther along
// u. That last rule also keeps the turning point of a path that turns back. Vertices within
// tolerance of the anchor constrain nothing.
template <class Feed>
bool SimplifyClosed(Vector2 first, float tolerance, std::vector<Vector2>& out, Feed&& feed) {
    out.clear();
    out.push_back(first);
    const float toleranceSqr = tolerance * tolerance;
    Vector2 anchor = first, previous = first;
    bool walked = false;    // a vertex has been walked over since the first
    bool oriented = false;  // u is set: a vertex beyond tolerance has been walked over
    float ux = 0, uy = 0;   // u, of length |u|; X and Y below are scaled by |u| too
    float scaledTolerance = 0, lo = 0, hi = 0;
    float farthest = 0;  // of the vertices walked over since the anchor: |p − anchor|² until oriented, then X
    auto add = [&](Vector2 p) {
        float ox = p.x - anchor.x, oy = p.y - anchor.y;
        float x = ox * ux + oy * uy, y = ux * oy - uy * ox;
        const bool canEnd =
            oriented ? x >= farthest && y >= lo * x && y <= hi * x : ox * ox + oy * oy >= farthest;
        if (walked && !canEnd) {
            anchor = previous;  // the last vertex an edge could end at
            out.push_back(anchor);
            oriented = false;
            ox = p.x - anchor.x;
            oy = p.y - anchor.y;
        }
        walked = true;
        previous = p;
        if (oriented) {
            farthest = x;
            const float inverse = 1.0f / x;
            lo = std::max(lo, (y - scaledTolerance) * inverse);
            hi = std::min(hi, (y + scaledTolerance) * inverse);
            return;
        }
        const float distanceSqr = ox * ox + oy * oy;
        farthest = distanceSqr;
        if (!(distanceSqr > toleranceSqr)) return;
        oriented = true;
        ux = ox;
        uy = oy;
        scaledTolerance = tolerance * std::sqrt(distanceSqr);
        farthest = distanceSqr;  // this vertex's X
        hi = scaledTolerance / distanceSqr;
        lo = -hi;
    };
    if (!feed(add)) return false;
    if (walked) add(first);  // the edge back to the first vertex
    return true;
}

}  // namespace

void SimplifyLoop(std::vector<Vector2>& loop, float tolerance) {
    if (loop.size() < 4 || !(tolerance > 0)) return;
    std::vector<Vector2> kept;
    kept.reserve(loop.size());
    SimplifyClosed(loop[0], tolerance, kept, [&](auto& add) {
        for (size_t i = 1; i < loop.size(); ++i) add(loop[i]);
        return true;
    });
    loop.swap(kept);
}

void AddLoop(const std::vector<Vector2>& loop, ShapePieces& out) {
    AddLoop(loop, Affine2{}, out);
}

void AddLoop(const std::vector<Vector2>& loop, const Affine2& toBody, ShapePieces& out) {
    std::vector<Vector2>& v = out.NewLoop();
    v.resize(loop.size());
    for (size_t i = 0; i < loop.size(); ++i) v[i] = toBody.Apply(loop[i]);
    if (toBody.Determinant() < 0) std::reverse(v.begin(), v.end());  // a mirror turns the loop around
    CleanClosedInPlace(v);
    if (v.size() < 3) out.DropLastLoop();
}

namespace {

Vector2 Flat(const Mesh& mesh, int index) {
    const Vector3 v = mesh.vertices[static_cast<size_t>(index)];
    return {v.x, v.y};
}

// A ribbon strip: vertex 2k on one side, 2k + 1 on the other, quad k made of triangles
// (2k+2, 2k, 2k+1) and (2k+1, 2k+3, 2k+2), or both with their first two corners swapped. Its
// boundary runs along one side and back along the other, with no edge bookkeeping. Returns the
// number of vertex pairs, or 0 when the mesh is laid out otherwise.
int RibbonPairs(const Mesh& mesh) {
    const std::vector<int>& t = mesh.triangles;
    if (t.empty() || t.size() % 6 != 0) return 0;
    const int quads = static_cast<int>(t.size() / 6);
    const int pairs = quads + 1;
    if (static_cast<size_t>(2 * pairs) > mesh.vertices.size()) return 0;
    // Compared two indices at a time: each pair of the expected quad moves on by (2, 2) per quad
    // (indices stay far below 2³¹, so the low half never carries into the high one).
    const bool swapped = t[0] == 0;
    const int first[6] = {swapped ? 0 : 2, swapped ? 2 : 0, 1, swapped ? 3 : 1, swapped ? 1 : 3, 2};
    const int step[2] = {2, 2};
    uint64_t expected[3], increment, mismatch = 0;
    std::memcpy(expected, first, sizeof expected);
    std::memcpy(&increment, step, sizeof increment);
    const int* q = t.data();
    for (int k = 0; k < quads; ++k, q += 6) {
        uint64_t actual[3];
        std::memcpy(actual, q, sizeof actual);
        mismatch |= (actual[0] ^ expected[0]) | (actual[1] ^ expected[1]) | (actual[2] ^ expected[2]);
        for (uint64_t& e : expected) e += increment;
    }
    return mismatch == 0 ? pairs : 0;
}

// Feeds the ribbon's boundary to `add`, one side forward and the other back, from its vertex
// `from`. False, having fed part of it, when a vertex is unusable: the general path then drops
// the triangles around it.
template <class Add>
bool FeedRibbon(const Mesh& mesh, int pairs, int from, Add&& add) {
    const Vector3* v = mesh.vertices.data();
    for (int k = from; k < pairs; ++k) {
        const Vector2 p{v[2 * k].x, v[2 * k].y};
        if (!IsUsable(p)) return false;
        add(p);
    }
    for (int k = pairs - 1; k >= 0; --k) {
        const Vector2 p{v[2 * k + 1].x, v[2 * k + 1].y};
        if (!IsUsable(p)) return false;
        add(p);
    }
    return true;
}

// The triangles' total signed area is the area their boundary encloses, counted with winding, so
// its sign says which way round puts them on the left, even for a self-crossing strip.
void OrientRibbon(std::vector<Vector2>& loop) {
    if (SignedArea(loop) < 0) std::reverse(loop.begin(), loop.end());
}

// The signed area of the ribbon's boundary as FeedRibbon runs it (all vertices usable).
double RibbonArea(const Mesh& mesh, int pairs) {
    const Vector2 first = Flat(mesh, 0);
    double area = 0, px = 0, py = 0;
    FeedRibbon(mesh, pairs, 1, [&](Vector2 p) {
        const double qx = static_cast<double>(p.x) - first.x, qy = static_cast<double>(p.y) - first.y;
        area += px * qy - qx * py;
        px = qx;
        py = qy;
    });
    return area * 0.5;
}

bool ReadRibbon(const Mesh& mesh, std::vector<Vector2>& loop) {
    const int pairs = RibbonPairs(mesh);
    if (pairs == 0) return false;
    loop.clear();
    loop.reserve(static_cast<size_t>(2 * pairs));
    if (!FeedRibbon(mesh, pairs, 0, [&](Vector2 p) { loop.push_back(p); })) return false;
    OrientRibbon(loop);
    return true;
}

// Working storage of the general outline, kept between calls.
struct OutlineScratch {
    struct Edge {
        int lo, hi;    // unordered vertex pair
        int from, to;  // as the triangle runs
    };
    std::vector<Edge> edges;
    std::vector<int> bucketStart;  // edges grouped by their lower vertex
    std::vector<Edge> byLo;
    std::vector<Edge> boundary;
    std::vector<int> firstOut, outgoing, fill;
    std::vector<char> used;
    std::vector<std::vector<Vector2>> loops;  // for ChainOutline
};

thread_local OutlineScratch scratch;

// Boundary edges of the valid triangles in (lower vertex, higher vertex) order; returns the
// triangles' total signed area (twice over).
double CollectBoundary(const Mesh& mesh, OutlineScratch& s) {
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    s.edges.clear();
    double windingArea = 0;
    const size_t triangleCount = mesh.triangles.size() / 3;
    for (size_t t = 0; t < triangleCount; ++t) {
        const int i[3] = {mesh.triangles[3 * t], mesh.triangles[3 * t + 1], mesh.triangles[3 * t + 2]};
        bool valid = i[0] != i[1] && i[1] != i[2] && i[0] != i[2];
        for (int k = 0; k < 3 && valid; ++k)
            valid = i[k] >= 0 && i[k] < vertexCount && IsUsable(Flat(mesh, i[k]));
        if (!valid) continue;
        const Vector2 a = Flat(mesh, i[0]), b = Flat(mesh, i[1]), c = Flat(mesh, i[2]);
        windingArea += (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                       (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
        for (int k = 0; k < 3; ++k) {
            const int from = i[k], to = i[(k + 1) % 3];
            s.edges.push_back({std::min(from, to), std::max(from, to), from, to});
        }
    }

    // A counting sort by the lower vertex, then each (small) group by the higher one.
    s.bucketStart.assign(static_cast<size_t>(vertexCount) + 1, 0);
    for (const auto& e : s.edges) ++s.bucketStart[static_cast<size_t>(e.lo) + 1];
    for (size_t v = 0; v < static_cast<size_t>(vertexCount); ++v) s.bucketStart[v + 1] += s.bucketStart[v];
    s.fill.assign(s.bucketStart.begin(), s.bucketStart.end() - 1);
    s.byLo.resize(s.edges.size());
    for (const auto& e : s.edges) s.byLo[static_cast<size_t>(s.fill[static_cast<size_t>(e.lo)]++)] = e;
    s.boundary.clear();
    for (size_t v = 0; v < static_cast<size_t>(vertexCount); ++v) {
        const auto begin = s.byLo.begin() + s.bucketStart[v], end = s.byLo.begin() + s.bucketStart[v + 1];
        const auto before = [](const OutlineScratch::Edge& p, const OutlineScratch::Edge& q) {
            return p.hi < q.hi || (p.hi == q.hi && p.from < q.from);
        };
        if (end - begin > 16) {
            std::sort(begin, end, before);
        } else {  // a vertex has a handful of edges: insertion sort beats the general one by far
            for (auto i = begin + (begin != end); i < end; ++i)
                for (auto j = i; j != begin && before(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
        }
        // Boundary edges are the ones no other triangle shares.
        for (auto i = begin; i != end;) {
            auto j = i;
            while (j != end && j->hi == i->hi) ++j;
            if (j - i == 1) s.boundary.push_back(*i);
            i = j;
        }
    }
    return windingArea;
}

// The general outline: boundary edges walked into loops.
void GeneralOutline(const Mesh& mesh, std::vector<std::vector<Vector2>>& loops) {
    OutlineScratch& s = scratch;
    const double windingArea = CollectBoundary(mesh, s);
    size_t loopCount = 0;
    if (!s.boundary.empty()) {
        // Outgoing boundary edges per vertex, then walk them into loops.
        const size_t vertexCount = mesh.vertices.size();
        s.firstOut.assign(vertexCount + 1, 0);
        for (const auto& e : s.boundary) ++s.firstOut[static_cast<size_t>(e.from) + 1];
        for (size_t v = 0; v < vertexCount; ++v) s.firstOut[v + 1] += s.firstOut[v];
        s.outgoing.resize(s.boundary.size());
        s.fill.assign(s.firstOut.begin(), s.firstOut.end() - 1);
        for (size_t e = 0; e < s.boundary.size(); ++e)
            s.outgoing[static_cast<size_t>(s.fill[static_cast<size_t>(s.boundary[e].from)]++)] =
                static_cast<int>(e);
        s.used.assign(s.boundary.size(), 0);
        auto nextUnused = [&](int vertex) {
            for (int k = s.firstOut[static_cast<size_t>(vertex)];
                 k < s.firstOut[static_cast<size_t>(vertex) + 1]; ++k) {
                const int e = s.outgoing[static_cast<size_t>(k)];
                if (!s.used[static_cast<size_t>(e)]) return e;
            }
            return -1;
        };

        for (size_t start = 0; start < s.boundary.size(); ++start) {
            if (s.used[start]) continue;
            if (loopCount == loops.size()) loops.emplace_back();
            std::vector<Vector2>& loop = loops[loopCount++];
            loop.clear();
            int e = static_cast<int>(start);
            const int origin = s.boundary[start].from;
            while (e >= 0) {
                s.used[static_cast<size_t>(e)] = 1;
                const OutlineScratch::Edge& edge = s.boundary[static_cast<size_t>(e)];
                loop.push_back(Flat(mesh, edge.from));
                if (edge.to == origin) break;
                e = nextUnused(edge.to);  // -1: an open path (inconsistent winding); closed as it stands
            }
            // Triangles given clockwise leave their boundary clockwise: turn it so they lie on its left.
            if (windingArea < 0) std::reverse(loop.begin(), loop.end());
        }
    }
    loops.resize(loopCount);
}

// Simplified, except that a loop thinner than the tolerance everywhere keeps all of itself.
void SimplifyInto(const std::vector<Vector2>& loop, float tolerance, std::vector<Vector2>& out) {
    if (loop.size() >= 4 && tolerance > 0) {
        SimplifyClosed(loop[0], tolerance, out, [&](auto& add) {
            for (size_t i = 1; i < loop.size(); ++i) add(loop[i]);
            return true;
        });
        if (out.size() >= 3) return;
    }
    out.assign(loop.begin(), loop.end());
}

}  // namespace

std::vector<std::vector<Vector2>> MeshOutline(const Mesh& mesh) {
    std::vector<std::vector<Vector2>> loops;
    MeshOutline(mesh, loops);
    return loops;
}

void MeshOutline(const Mesh& mesh, std::vector<std::vector<Vector2>>& loops) {
    loops.resize(1);
    if (ReadRibbon(mesh, loops[0])) return;
    GeneralOutline(mesh, loops);
}

void ChainOutline(const Mesh& mesh, float tolerance, std::vector<std::vector<Vector2>>& loops) {
    loops.resize(1);
    if (const int pairs = RibbonPairs(mesh); pairs > 0 && tolerance > 0) {
        // Straight from the mesh: the whole outline is never stored.
        const Vector2 first = Flat(mesh, 0);
        const bool usable = IsUsable(first) && SimplifyClosed(first, tolerance, loops[0], [&](auto& add) {
                                return FeedRibbon(mesh, pairs, 1, add);
                            });
        if (usable && loops[0].size() >= 3) {
            // Which way round: the kept loop's area is within tolerance × perimeter of the whole
            // outline's, so its sign is the whole outline's unless the strip is nearly a sliver.
            std::vector<Vector2>& loop = loops[0];
            float perimeter = 0;
            for (size_t i = 0; i < loop.size(); ++i)
                perimeter += std::sqrt(DistanceSquared(loop[i], loop[(i + 1) % loop.size()]));
            const float area = SignedArea(loop);
            const bool clockwise =
                std::fabs(area) > 2 * tolerance * perimeter ? area < 0 : RibbonArea(mesh, pairs) < 0;
            if (clockwise) std::reverse(loop.begin(), loop.end());
            return;
        }
    }
    std::vector<std::vector<Vector2>>& full = scratch.loops;
    MeshOutline(mesh, full);
    loops.resize(full.size());
    for (size_t i = 0; i < full.size(); ++i) SimplifyInto(full[i], tolerance, loops[i]);
}

}  // namespace engine::physics_geometry
