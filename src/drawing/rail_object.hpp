#pragma once
// One rail: the centre line gathered from a stroke (or placed by the level designer), a flat ribbon
// mesh around a smoothed copy of it that is also its collider, two end caps, and a life timer that
// starts at the first touch and fades the rail out until it disables itself.
//
// The rail object sits at the world origin with no rotation and unit scale, so mesh vertices and
// the caps' local positions coincide with the drawn world points.
//
// - `RailObject` keeps the gathered centre line, smooths it once (corner cutting), builds a ribbon
//   of one vertex pair per smoothed point, two triangles per pair step, u along the rail, texture
//   tiling of 0.33 per gathered point, caps at the first and last smoothed point, and gives the
//   mesh to its `MeshCollider` (one chain loop on the outline). What it draws is the same ribbon
//   with its straight stretches as single quads (`drawnMesh`), painted as one coat, so that a long
//   stroke folding over itself costs about its covered pixels. The first touch starts its
//   life timer; the fade is written to "_Tint" and both caps, and the timer's end disables the
//   rail. Pre-drawn rails copy their shape from their `PreDrawnRail` record (clearing a rail never
//   empties the designer's record) and never raise `OnLineDrawn`.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/mesh.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"
#include "src/drawing/pre_drawn_rail.hpp"
#include "src/time/real_time_timer.hpp"

namespace engine {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Draw;

class RailObject : public engine::Component {
public:
    // Records the rail's stage; nothing decides on it.
    enum class State : int32_t { DISABLED = 0, DRAWING = 1, DRAWN = 2 };

    // Raised when a player-drawn rail is built (never for pre-drawn rails).
    static engine::Event<>& OnLineDrawn();

    void Init(float width, float dstToNewPoint, float timeToOut, Draw* drawController);
    // Shape from preDrawnRailData; the mesh is built at once.
    void InitPreDrawnLine(float timeToOut, Draw* drawController);
    // Adds a point, filling gaps wider than the spacing threshold; closer points are ignored.
    // A rail holds at most DrawUtils::MAX_STROKE_POINTS: filling stops there, and once full every
    // further point is refused.
    void AddPoint(Vector3 worldPoint);
    bool IsFull() const;
    // Builds smoothed line, mesh, collider and caps. Fewer than 3 points hide the rail instead.
    void CreateMesh();
    // The first touch starts the life timer; later ones change nothing.
    void LineTouched();
    // Hides the rail, stops its timer and tells the drawing controller it is free. Leaves the
    // mesh, points and state as they are.
    void DisableLine();
    void ClearMesh();

    int GetIndexOfNearestPoint(Vector3 pointToCheck) const;
    // Along the rail in drawing order near the contact; (1, 0, 0) on rails too short to tell.
    Vector3 GetRailDirAccuracy(Vector3 contactPosition) const;
    // Direction of the second half of the gathered line; the contact position is not used.
    Vector3 GetRailDir(Vector3 contactPosition) const;

    void Update() override;

    // Designer-set
    PreDrawnRail preDrawnRailData;  // empty on pool rails
    engine::Ref<engine::SpriteRenderer> sprInitRailBall, sprEndRailBall;
    engine::Ref<engine::MeshRenderer> meshRenderer;  // material with "_MainTex" and "_Tint"
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshCollider> meshCollider;
    bool isPreDrawnLine = false;
    bool gameplayLine = false;  // false: never fades; pool rails set it in Init

    // Run-time
    engine::Event<> OnLineDisabled;  // raised at the end of DisableLine
    bool lineTouched = false;
    RealTimeTimer timerToOut;
    Color initialColor{1, 1, 1, 1};
    Color extintColor{1, 1, 1, 0};
    engine::Ref<Draw> drawController;
    int tintColorID = 0, mainTextureID = 0;
    std::vector<Vector3> points;  // as gathered; storage is kept from stroke to stroke
    std::vector<Vector3> smoothedPoints;
    std::vector<Vector3> quadPoints;  // mesh vertices, two per smoothed point
    float width = 0;                  // half-width of the ribbon
    float dstToNewPoint = 0;          // compared with squared distances
    std::vector<int> triangles;
    std::shared_ptr<engine::Mesh> mesh;  // the whole ribbon: the collider's shape
    // What the MeshFilter draws: the ribbon with its straight stretches as single quads.
    std::shared_ptr<engine::Mesh> drawnMesh;
    State state = State::DISABLED;

private:
    void InitializeLine(float width, float timeToOut, const std::vector<Vector3>& points,
                        Draw* drawController);
    void CreateQuads();
    void CreateUVs();
    void SetColor(Color c);
    void SetCapsVisible(bool visible);
    void SetColliderEnabled(bool enabled);
    void SetColliderMesh();
};

}  // namespace game
