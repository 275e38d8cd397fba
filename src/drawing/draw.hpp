#pragma once
// Turns the player's strokes into rails. While a stroke is in progress it shows a preview line
// under the pointer, refuses points that lie in, or are reached across, a no-drawing zone (or lie
// beyond a screen's margin around the view, or would overfill the rail), and hands the accepted
// points to the rail being drawn. Releasing the pointer builds the rail.
// Rails come from a fixed pool; when all are in use, the rail whose stroke began earliest is
// taken away and reused. Lives in the long-lived gameplay scene and serves every level in turn.
//
// - `Draw` lives in the main-menu scene and serves every level: `LevelController.Init` hands it
//   the level camera and the rails' life (`Init`), then `EnableDraw`. Each frame, while enabled, it
//   runs stroke start, stroke end and stroke progress in that order. A press starts a stroke only
//   outside UI (the event system's "pointer over UI", the scene's current one unless `eventSystem`
//   is set), outside no-drawing zones (a camera ray of 10 units against
//   `drawDisableZoneCollisionMask`), within reach and while there is a level camera. Progress
//   refuses a point that lies in a zone, or whose step crosses one: rays over the whole step from
//   the preview's last point and from the rail's (its coarser spacing makes it lag, and it keeps its
//   points when a restart clears the preview under a finger that stays down), cast both ways since
//   a ray starting on a zone's edge misses it, plus the old look-ahead of a tenth of the squared
//   step. A look-ahead alone let a flick jump a band (1.6 units in one frame crosses level 8's
//   0.8-unit band) and gap filling then laid rail inside it. Points more than one screen beyond the
//   view's edges (`REACH_MARGIN_SCREENS`: a wide window's letterbox bars and a mouse dragged past
//   the window stay inside it) are refused the same way, and so is every point once the rail or the
//   preview holds `DrawUtils::MAX_STROKE_POINTS` (10,000: about 1,000 units of ink at the 0.1-unit
//   fill spacing, a hundred screen heights, which no real stroke approaches; a recording could ask
//   for any length, and each point costs about 2 KB as mesh and collider). A refused point shows the
//   blocked segment, adds nothing, and the stroke goes on. Every release outside UI pops
//   (`AudioController.PlayFX(SFX_POP)`) and builds the pending rail.
//
// - The rail pool is fixed (`DrawSetup.poolSize`, 6). A rail counts as free while its object is
//   inactive; with none free, the rail of the first activation-list entry is taken away
//   (`DisableLine`) and reused. Entries are removed only by `ReleaseRail`, so rails hidden another
//   way leave stale entries, and such an entry can decide which rail is taken — kept on purpose.
//   `Restart` (the game controller's three events while `Draw` is active, and its own calls)
//   clears the preview and, unless `testingLines`, empties and hides every pooled rail.
//
// - Tests: tests/game/drawing (geometry tables on the worked examples; rails built, faded,
//   released and cleared; strokes, UI interruptions, pops, the pool and its stale entries, restarts
//   through the input queue; no-drawing zones, the step test, reach and the point cap; a stroke that
//   ends as a rail on screen which a falling body lands on). tests/e2e/strokes_on_levels_test.cpp
//   flicks across every shipped zone at 10 to 1,000 u/s and five angles, and draws careless strokes
//   (a dot, a scribble, doubling back, off the screen and back, through the zone) on level 8: no
//   gathered point, smoothed point or collider edge lies in a zone. `bench/drawing.cpp`: `CreateMesh` of
//   1,000 points with and without the collider, `AddPoint` per point, allocations of a stroke-progress frame
//   (none).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class Camera;
class EventSystem;
class LineRenderer;
}  // namespace engine

namespace game {

class RailObject;

class Draw : public engine::Component {
public:
    // Level start: the camera for all screen-to-world conversions and the rails' life after a touch.
    void Init(engine::Camera* levelCamera, float timeToLineOut);
    void EnableDraw();
    void DisableDraw();
    // Clears the preview and, unless the developer switch testingLines is on, hides every pooled rail.
    void Restart();
    // Builds a designer-placed rail (never one of the pool) and shows it.
    void CreatePreDrawnLine(RailObject* railObject);
    // Forgets the earliest activation entry of the rail; nothing when it has none.
    void ReleaseRail(RailObject* releasedRail);
    // Empties and hides every pooled rail; the activation list is left as it is.
    void DisableAllLines();

    void Start() override;
    void OnEnable() override;
    void Update() override;

    // Scene-authored
    engine::Ref<engine::Camera> cam;
    float dstToleranceLineRenderer = 0.01f;  // preview spacing, compared with squared distances
    float dstToNewPoint = 0.01f;             // rail spacing handed to every rail
    // Answers "is the pointer over UI"; when unset, the scene's current event system does.
    engine::Ref<engine::EventSystem> eventSystem;
    float width = 0.1f;                     // rail half-width; also the preview lines' width
    std::vector<RailObject*> railsObjects;  // the pool; lives in this object's scene
    bool drawEnabled = false;
    int drawDisableZoneCollisionMask = 0;             // layers of the no-drawing zones
    engine::Ref<engine::LineRenderer> invalidLineLR;  // the blocked segment
    engine::Ref<engine::LineRenderer> validLineLR;    // the preview; material with "_AnimatedTex"

    // Run-time
    float timeToLineOut = 0;
    std::vector<Vector3> lineRendererPoints;  // world, z = 0
    bool touching = false;
    // One entry per stroke start, in start order; only ReleaseRail removes entries, so rails hidden
    // another way leave stale ones behind.
    std::vector<RailObject*> activatedRails;
    RailObject* currentRail = nullptr;  // the stroke in progress, or an interrupted one not yet released
    int mainTexID = 0;

    // Ray through the screen point (pixels) against the no-drawing zones; false while there is no
    // level camera, and for points more than a screen beyond the view's edges, which no pointer
    // reaches (only a recording can ask for them).
    bool IsValidPoint(Vector2 screenPoint) const;
    // The step to worldPoint must not cross a zone: tested over its whole length from the
    // preview's last point and from the rail's (which gap filling starts from), and ahead of it
    // over a tenth of the squared step. Valid while nothing has been gathered.
    bool IsValidLine(Vector3 worldPoint) const;
    Vector3 ScreenToWorld(Vector2 screenPoint) const;

private:
    void CreateRail();
    RailObject* GetFreeLine();
    void AddLineRendererPoint(Vector3 worldPoint);
    void UpdateLineRenderer();
    void UpdateInvalidLineLR(Vector3 worldPoint);
    void ClearLineRenderer();
    bool IsPointerOverUI() const;
};

}  // namespace game
