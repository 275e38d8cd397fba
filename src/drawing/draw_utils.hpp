#pragma once
// Rail geometry, free of any engine object so that the rail, the preview line and the benchmarks
// share one implementation. Every function writes into a caller-owned list, which it clears first
// (except the gap filling, which appends), so pooled rails reuse their storage stroke after stroke.
//
// - `DrawUtils` holds all geometry as free functions over caller-owned lists, shared by rails, the
//   preview and the benchmarks; pooled rails keep their lists' storage from stroke to stroke.
//   Gap filling appends nothing when its step cannot advance (a zero or negative step or direction,
//   or one lost to float rounding), where a literal loop would never end, and stops at a cap
//   (`MAX_STROKE_POINTS` by default).
#include <cstddef>
#include <vector>

#include "src/common/geometry.hpp"

namespace game {

struct DrawUtils {
    // Texture repeats per gathered point along a rail and along the preview line.
    static constexpr float TILE_PER_POINT = 0.33f;
    // Most points one stroke gathers (rail and preview alike). Filled gaps put a point every 0.1
    // units, so this is about 1,000 units of ink, a hundred screen heights: no real stroke gets
    // near it, while a recorded one can ask for any length and each point costs over a kilobyte
    // once it is a mesh and a collider.
    static constexpr size_t MAX_STROKE_POINTS = 10000;

    // Appends points dstTolerance × ratio apart from lastPoint along dir, stopping before the point
    // would pass pointToCheck or come within a squared distance of 2 × dstTolerance of it.
    // pointToCheck itself is left for the caller to append. Appends nothing when the step cannot
    // advance (zero direction, a step of zero or less, or one lost to float rounding), and stops
    // once the list holds maxPoints.
    static void CompleteLineWithIntermediatePoints(std::vector<Vector3>& pointList, Vector3 lastPoint,
                                                   Vector3 pointToCheck, Vector3 dir, float dstTolerance,
                                                   float ratio, size_t maxPoints = MAX_STROKE_POINTS);

    // One pass of corner cutting: each pair (p, q) gives 0.75p + 0.25q and 0.25p + 0.75q (x and y;
    // z from p). n points give 2(n − 1); fewer than 2 give none.
    static void Smooth(const std::vector<Vector3>& points, std::vector<Vector3>& smoothed);

    // Ribbon vertices: per smoothed point, the point moved `width` to the right of the local
    // direction, then to the left; the last point uses the last segment's direction. 2m vertices
    // for m ≥ 2 points, none otherwise.
    static void CreateVertexPairs(const std::vector<Vector3>& smoothed, float width,
                                  std::vector<Vector3>& vertices);

    // Two triangles per consecutive vertex pair: V vertices give (2V − 4) / 4 quads.
    static void CreateQuads(int vertexCount, std::vector<int>& triangles);
    // Writes quad k into triangles[6k … 6k+5]; the list must already hold them.
    static void CreateCube(int k, std::vector<int>& triangles);

    // u runs from 0 by 1 / (V / 2) per pair; v is 0 on the right edge and 1 on the left.
    static void CreateUVs(int vertexCount, std::vector<Vector2>& uv);

    // The ribbon as it is drawn: vertex pairs (`vertices`, `uv` as CreateVertexPairs and CreateUVs
    // make them) that lie within `tolerance` of the straight quad between the pairs kept on either
    // side, at their share of the way along it, are left out, so a straight stretch of any length
    // is one quad with the same picture (u runs on evenly). First and last pairs are always kept;
    // fewer than two pairs give nothing. Writes the kept pairs, their uv and their quads.
    static void SimplifyRibbon(const std::vector<Vector3>& vertices, const std::vector<Vector2>& uv,
                               float tolerance, std::vector<Vector3>& keptVertices,
                               std::vector<Vector2>& keptUv, std::vector<int>& triangles);

    // Index of the nearest point (ties to the lowest index), −1 for an empty line.
    static int GetIndexOfNearestPoint(const std::vector<Vector3>& smoothed, Vector3 pointToCheck);
    // Direction along the line four points ahead of the nearest point, or four behind near the
    // end; (1, 0, 0) when the line is too short for either.
    static Vector3 GetRailDirAccuracy(const std::vector<Vector3>& smoothed, Vector3 contactPosition);
    // Direction of the second half of the gathered line: from the middle point to the last.
    // (1, 0, 0) for an empty line.
    static Vector3 GetRailDir(const std::vector<Vector3>& points);
};

}  // namespace game
