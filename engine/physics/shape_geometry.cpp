#include "engine/physics/shape_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
std::vector<Vector2> CleanClosed(const std::vector<Vector2>& in) {
    std::vector<Vector2> out;
    out.reserve(in.size());
    for (Vector2 p : in) {
        if (!IsUsable(p)) continue;
        if (!out.empty() && TooClose(out.back(), p)) continue;
        out.push_back(p);
    }
    while (out.size() >= 2 && TooClose(out.back(), out.front())) out.pop_back();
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

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

bool IsUsable(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= MAX_COORDINATE &&
           std::fabs(p.y) <= MAX_COORDINATE;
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
    double area = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 p = polygon[i], q = polygon[(i + 1) % n];
        area += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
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

void AddLoop(std::vector<Vector2> loop, ShapePieces& out) {
    loop = CleanClosed(loop);
    if (loop.size() < 3) return;
    out.loops.push_back(std::move(loop));
}

std::vector<std::vector<Vector2>> MeshOutline(const Mesh& mesh) {
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    struct Edge {
        uint64_t key;  // unordered vertex pair
        int from, to;  // as the triangle runs
    };
    std::vector<Edge> edges;
    edges.reserve(mesh.triangles.size());
    double windingArea = 0;
    const size_t triangleCount = mesh.triangles.size() / 3;
    for (size_t t = 0; t < triangleCount; ++t) {
        const int i[3] = {mesh.triangles[3 * t], mesh.triangles[3 * t + 1], mesh.triangles[3 * t + 2]};
        bool valid = i[0] != i[1] && i[1] != i[2] && i[0] != i[2];
        for (int k = 0; k < 3 && valid; ++k) {
            valid = i[k] >= 0 && i[k] < vertexCount;
            if (valid) {
                const Vector3 v = mesh.vertices[static_cast<size_t>(i[k])];
                valid = IsUsable({v.x, v.y});
            }
        }
        if (!valid) continue;
        const Vector3 a = mesh.vertices[static_cast<size_t>(i[0])],
                      b = mesh.vertices[static_cast<size_t>(i[1])],
                      c = mesh.vertices[static_cast<size_t>(i[2])];
        windingArea += (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                       (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
        for (int k = 0; k < 3; ++k) {
            const int from = i[k], to = i[(k + 1) % 3];
            const uint64_t lo = static_cast<uint32_t>(std::min(from, to)),
                           hi = static_cast<uint32_t>(std::max(from, to));
            edges.push_back({(lo << 32) | hi, from, to});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& p, const Edge& q) {
        return p.key < q.key || (p.key == q.key && p.from < q.from);
    });

    // Boundary edges are the ones no other triangle shares.
    std::vector<Edge> boundary;
    for (size_t i = 0; i < edges.size();) {
        size_t j = i;
        while (j < edges.size() && edges[j].key == edges[i].key) ++j;
        if (j - i == 1) boundary.push_back(edges[i]);
        i = j;
    }
    if (boundary.empty()) return {};

    // Outgoing boundary edges per vertex, then walk them into loops.
    std::vector<int> firstOut(static_cast<size_t>(vertexCount) + 1, 0);
    for (const Edge& e : boundary) ++firstOut[static_cast<size_t>(e.from) + 1];
    for (size_t v = 0; v < static_cast<size_t>(vertexCount); ++v) firstOut[v + 1] += firstOut[v];
    std::vector<int> outgoing(boundary.size());
    std::vector<int> fill(firstOut.begin(), firstOut.end() - 1);
    for (size_t e = 0; e < boundary.size(); ++e)
        outgoing[static_cast<size_t>(fill[static_cast<size_t>(boundary[e].from)]++)] = static_cast<int>(e);
    std::vector<bool> used(boundary.size(), false);
    auto nextUnused = [&](int vertex) {
        for (int k = firstOut[static_cast<size_t>(vertex)]; k < firstOut[static_cast<size_t>(vertex) + 1];
             ++k) {
            const int e = outgoing[static_cast<size_t>(k)];
            if (!used[static_cast<size_t>(e)]) return e;
        }
        return -1;
    };

    std::vector<std::vector<Vector2>> loops;
    for (size_t start = 0; start < boundary.size(); ++start) {
        if (used[start]) continue;
        std::vector<Vector2> loop;
        int e = static_cast<int>(start);
        const int origin = boundary[start].from;
        while (e >= 0) {
            used[static_cast<size_t>(e)] = true;
            const Vector3 v = mesh.vertices[static_cast<size_t>(boundary[static_cast<size_t>(e)].from)];
            loop.push_back({v.x, v.y});
            const int to = boundary[static_cast<size_t>(e)].to;
            if (to == origin) break;
            e = nextUnused(to);  // -1: an open path (inconsistent winding); it is closed as it stands
        }
        // Triangles given clockwise leave their boundary clockwise: turn it so they lie on its left.
        if (windingArea < 0) std::reverse(loop.begin(), loop.end());
        loops.push_back(std::move(loop));
    }
    return loops;
}

}  // namespace engine::physics_geometry
