#include "src/drawing/draw_utils.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr int ACCURACY_LOOKAHEAD = 4;
constexpr Vector3 FALLBACK_DIR{1, 0, 0};
}  // namespace

void DrawUtils::CompleteLineWithIntermediatePoints(std::vector<Vector3>& pointList, Vector3 lastPoint,
                                                   Vector3 pointToCheck, Vector3 dir, float dstTolerance,
                                                   float ratio, size_t maxPoints) {
    // With a unit dir, a tolerance of 0.05 and a ratio of 2, points land 0.1 apart. From x = 0
    // towards x = 1 the loop adds 0.1 to 0.6 and stops at 0.7, where the squared distance left
    // (0.09) is under 0.1.
    const Vector3 step = dir * (dstTolerance * ratio);
    // A step that cannot move (or moves backwards) would never reach the stop test.
    if (!(dstTolerance * ratio > 0) || dir.SqrMagnitude() == 0) return;
    const float stopSqr = 2 * dstTolerance;
    while (pointList.size() < maxPoints) {
        const Vector3 next = lastPoint + step;
        if (next == lastPoint) return;  // the step is lost to rounding at this distance from the origin
        const float ahead = Vector3::Dot((pointToCheck - next).Normalized(), dir);
        if (engine::Mathf::Sign(ahead) < 0) return;
        // Written as a negated comparison so that a NaN distance also ends the loop.
        if (!((pointToCheck - next).SqrMagnitude() > stopSqr)) return;
        pointList.push_back(next);
        lastPoint = next;
    }
}

void DrawUtils::Smooth(const std::vector<Vector3>& points, std::vector<Vector3>& smoothed) {
    // The output must not be the input list, since this clear would empty it before it is read.
    smoothed.clear();
    if (points.size() < 2) return;
    smoothed.reserve(2 * (points.size() - 1));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 p = points[i], q = points[i + 1];
        // For p.x = 0 and q.x = 4 this gives 1 and 3, so the smoothed line starts and ends a
        // quarter segment inside the gathered one.
        smoothed.push_back({0.75f * p.x + 0.25f * q.x, 0.75f * p.y + 0.25f * q.y, p.z});
        smoothed.push_back({0.25f * p.x + 0.75f * q.x, 0.25f * p.y + 0.75f * q.y, p.z});
    }
}

void DrawUtils::CreateVertexPairs(const std::vector<Vector3>& smoothed, float width,
                                  std::vector<Vector3>& vertices) {
    vertices.clear();
    const size_t m = smoothed.size();
    if (m < 2) return;
    vertices.reserve(2 * m);
    // Declared outside the loop because the final pair reuses the last segment's direction.
    Vector3 d;
    for (size_t k = 0; k + 1 < m; ++k) {
        d = (smoothed[k + 1] - smoothed[k]).Normalized();
        vertices.push_back(smoothed[k] + Vector3{d.y, -d.x, 0} * width);
        vertices.push_back(smoothed[k] + Vector3{-d.y, d.x, 0} * width);
    }
    vertices.push_back(smoothed[m - 1] + Vector3{d.y, -d.x, 0} * width);
    vertices.push_back(smoothed[m - 1] + Vector3{-d.y, d.x, 0} * width);
}

void DrawUtils::CreateQuads(int vertexCount, std::vector<int>& triangles) {
    // Eight vertices (four pairs) give 12 / 4 = 3 quads; an empty line gives −1, caught below
    // after the list is cleared.
    const int quads = (2 * vertexCount - 4) / 4;
    triangles.clear();
    if (quads <= 0) return;
    triangles.resize(static_cast<size_t>(6 * quads));
    if (2 * vertexCount - 4 >= 4)
        for (int k = 0; k < quads; ++k) CreateCube(k, triangles);
}

void DrawUtils::CreateCube(int k, std::vector<int>& triangles) {
    int* t = triangles.data() + 6 * k;
    // Quad 0 becomes (2, 0, 1) and (1, 3, 2): both triangles share the edge 1–2 and wind the same
    // way.
    t[0] = 2 * k + 2;
    t[1] = 2 * k;
    t[2] = 2 * k + 1;
    t[3] = 2 * k + 1;
    t[4] = 2 * k + 3;
    t[5] = 2 * k + 2;
}

void DrawUtils::CreateUVs(int vertexCount, std::vector<Vector2>& uv) {
    uv.clear();
    if (vertexCount <= 0) return;
    uv.resize(static_cast<size_t>(vertexCount));
    // Eight vertices make four pairs with u = 0, 0.25, 0.5 and 0.75, so u stops short of 1.
    const float pairs = vertexCount * 0.5f;
    for (int i = 0; i < vertexCount; ++i)
        uv[static_cast<size_t>(i)] = {static_cast<float>(i / 2) / pairs, i % 2 ? 1.0f : 0.0f};
}

namespace {

// A quad spans at most this many pairs: about 21 tiles of the rail's picture, well within what a
// renderer repeats along one triangle.
constexpr int MAX_PAIRS_PER_QUAD = 128;

// Whether every pair strictly between pairs a and b lies within `tolerance` (squared) of the quad
// a–b, each at its share of the way (k − a) / (b − a), and its u likewise.
bool QuadFits(const std::vector<Vector3>& v, const std::vector<Vector2>& uv, int a, int b,
              float toleranceSqr) {
    const float span = static_cast<float>(b - a);
    for (int k = a + 1; k < b; ++k) {
        const float t = static_cast<float>(k - a) / span;
        for (int side = 0; side < 2; ++side) {
            const Vector3 from = v[static_cast<size_t>(2 * a + side)],
                          to = v[static_cast<size_t>(2 * b + side)];
            const Vector3 d = v[static_cast<size_t>(2 * k + side)] - (from + (to - from) * t);
            if (d.x * d.x + d.y * d.y + d.z * d.z > toleranceSqr) return false;
        }
        const float u0 = uv[static_cast<size_t>(2 * a)].x, u1 = uv[static_cast<size_t>(2 * b)].x;
        const float du = uv[static_cast<size_t>(2 * k)].x - (u0 + (u1 - u0) * t);
        if (du * du > 1e-10f) return false;
    }
    return true;
}

}  // namespace

void DrawUtils::SimplifyRibbon(const std::vector<Vector3>& vertices, const std::vector<Vector2>& uv,
                               float tolerance, std::vector<Vector3>& keptVertices,
                               std::vector<Vector2>& keptUv, std::vector<int>& triangles) {
    keptVertices.clear();
    keptUv.clear();
    triangles.clear();
    const int pairs = static_cast<int>(vertices.size() / 2);
    if (pairs < 2 || uv.size() != vertices.size()) return;
    const float toleranceSqr = tolerance * tolerance;
    auto keep = [&](int k) {
        for (int side = 0; side < 2; ++side) {
            keptVertices.push_back(vertices[static_cast<size_t>(2 * k + side)]);
            keptUv.push_back(uv[static_cast<size_t>(2 * k + side)]);
        }
    };
    keep(0);
    // From each kept pair, the farthest next one whose quad fits: found by doubling the reach,
    // then halving between the last that fitted and the first that did not, so a long straight
    // stretch costs a few passes over itself and a curve a few checks a pair.
    for (int a = 0; a < pairs - 1;) {
        const int last = std::min(a + MAX_PAIRS_PER_QUAD, pairs - 1);
        int fits = a + 1, fails = last + 1;
        for (int reach = 2; a + reach / 2 < last; reach *= 2) {
            const int b = std::min(a + reach, last);
            if (!QuadFits(vertices, uv, a, b, toleranceSqr)) {
                fails = b;
                break;
            }
            fits = b;
        }
        while (fails - fits > 1) {
            const int b = fits + (fails - fits) / 2;
            if (QuadFits(vertices, uv, a, b, toleranceSqr))
                fits = b;
            else
                fails = b;
        }
        keep(fits);
        a = fits;
    }
    CreateQuads(static_cast<int>(keptVertices.size()), triangles);
}

int DrawUtils::GetIndexOfNearestPoint(const std::vector<Vector3>& smoothed, Vector3 pointToCheck) {
    int best = -1;
    float bestSqr = 0;
    for (size_t i = 0; i < smoothed.size(); ++i) {
        const float sqr = (smoothed[i] - pointToCheck).SqrMagnitude();
        if (best < 0 || sqr < bestSqr) {
            best = static_cast<int>(i);
            bestSqr = sqr;
        }
    }
    return best;
}

Vector3 DrawUtils::GetRailDirAccuracy(const std::vector<Vector3>& smoothed, Vector3 contactPosition) {
    const int i = GetIndexOfNearestPoint(smoothed, contactPosition);
    const int m = static_cast<int>(smoothed.size());
    if (i < 0 || i >= m) return FALLBACK_DIR;
    // Both branches subtract the earlier point from the later, keeping drawing order. With ten
    // points, index 5 looks ahead to 9 and index 6 looks back to 2; with six points, index 3 has
    // neither and falls through.
    if (i < m - ACCURACY_LOOKAHEAD) return (smoothed[i + ACCURACY_LOOKAHEAD] - smoothed[i]).Normalized();
    if (i >= ACCURACY_LOOKAHEAD) return (smoothed[i] - smoothed[i - ACCURACY_LOOKAHEAD]).Normalized();
    return FALLBACK_DIR;
}

Vector3 DrawUtils::GetRailDir(const std::vector<Vector3>& points) {
    if (points.empty()) return FALLBACK_DIR;
    return (points.back() - points[points.size() / 2]).Normalized();
}

}  // namespace game
