#pragma once
// Turns the player's strokes into rails. While a stroke is in progress it shows a preview line
// under the pointer, refuses points that lie in, or are reached across, a no-drawing zone (or lie
// beyond a screen's margin around the view, or would overfill the rail), and hands the accepted
// points to the rail being drawn. Releasing the pointer builds the rail.
// Rails come from a fixed pool; when all are in use, the rail whose stroke began earliest is
// taken away and reused. Lives in the long-lived gameplay scene and serves every level in turn.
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
