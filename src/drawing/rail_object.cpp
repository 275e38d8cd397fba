/*
 * Turns a stroke's points, or a designer's shape, into a drawn ribbon with a collider and end
 * caps, then fades it out. Init must come before AddPoint, and CreateMesh ends the stroke;
 * InitPreDrawnLine does the whole sequence in one call. CreateMesh passes the points through
 * DrawUtils into two meshes, the full ribbon for the collider and a simplified one for the
 * picture. After LineTouched starts the timer, Update advances it and sets the fade, and its end
 * runs DisableLine, which hands the rail back to Draw.
 */
#include "src/drawing/rail_object.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_utils.hpp"
#include "src/level/data/gameplay_signals.hpp"

namespace game {

namespace {
// With the default threshold of 0.05 this gives filled points 0.05 × 2 = 0.1 units apart.
constexpr float POINT_GAP_RATIO = 2.0f;
// Three points smooth to 2 × (3 − 1) = 4, which make 8 vertices and 3 quads.
constexpr int MIN_POINTS_FOR_RAIL = 3;
// How far (world units) the drawn ribbon may leave the full one where straight stretches are
// drawn as one quad: a fifth of a pixel at the reference size.
constexpr float DRAWN_TOLERANCE = 0.001f;

// Without a current GameplaySwitches the answer is false, so rails fade normally.
bool TestingLines() {
    const GameplaySwitches* switches = GameplaySwitches::Current();
    return switches && switches->testingLines;
}
}  // namespace

// The local Key type belongs to this function alone, so its PerEngine instantiation differs from
// that of any other Event<> using its own key.
engine::Event<>& RailObject::OnLineDrawn() {
    struct Key;
    return engine::PerEngine<engine::Event<>, Key>();
}

void RailObject::Init(float width_, float dstToNewPoint_, float timeToOut, Draw* drawController_) {
    dstToNewPoint = dstToNewPoint_;
    gameplayLine = true;
    InitializeLine(width_, timeToOut, {}, drawController_);
}

// InitializeLine has to run first, since it fills the points CreateMesh reads. The spacing
// threshold is left alone because no point goes through AddPoint here.
void RailObject::InitPreDrawnLine(float timeToOut, Draw* drawController_) {
    width = preDrawnRailData.width;
    gameplayLine = preDrawnRailData.gameplayLine;
    InitializeLine(preDrawnRailData.width, timeToOut, preDrawnRailData.points, drawController_);
    CreateMesh();
}

void RailObject::InitializeLine(float width_, float timeToOut, const std::vector<Vector3>& points_,
                                Draw* drawController_) {
    state = State::DRAWING;
    smoothedPoints.clear();
    quadPoints.clear();
    // The record keeps its own copy: clearing this rail never empties the designer's shape.
    points.assign(points_.begin(), points_.end());
    width = width_;
    // A pooled rail keeps its meshes (and the meshes their storage) from one stroke to the next.
    for (auto* m : {&mesh, &drawnMesh}) {
        // Clearing in place also keeps the mesh object the filter already shares.
        if (*m)
            (*m)->Clear();
        else
            *m = std::make_shared<engine::Mesh>();
    }
    if (auto* filter = meshFilter.get()) filter->mesh = drawnMesh;
    SetColliderEnabled(true);
    lineTouched = false;
    // The callback holds a bare `this`, so the rail must stay at its address while the timer can
    // fire.
    timerToOut = RealTimeTimer(timeToOut, TimeUnit::SECONDS, false, [this] { DisableLine(); });
    initialColor = Color(1, 1, 1, 1);
    // White at zero alpha: fading from opaque white changes only the alpha, never the hue.
    extintColor = Color(1, 1, 1, 0);
    drawController.Reset(drawController_);
    SetCapsVisible(false);
    tintColorID = engine::Material::PropertyToID("_Tint");
    mainTextureID = engine::Material::PropertyToID("_MainTex");
}

// The first point is taken as it is; later ones are measured from the last one stored. With a
// threshold of 0.05, a point 0.2 units away (0.04 squared) is ignored. One 1.0 away gets fillers
// at 0.1 to 0.6, because at 0.7 the 0.09 squared left is no longer above 2 × 0.05, and then the
// point itself.
void RailObject::AddPoint(Vector3 worldPoint) {
    if (IsFull()) return;
    if (points.empty()) {
        points.push_back(worldPoint);
        return;
    }
    const Vector3 last = points.back();
    const Vector3 step = worldPoint - last;
    if (step.SqrMagnitude() <= dstToNewPoint) return;
    // One place is kept for the point itself, so the stroke still ends where the finger is.
    DrawUtils::CompleteLineWithIntermediatePoints(points, last, worldPoint, step.Normalized(), dstToNewPoint,
                                                  POINT_GAP_RATIO, DrawUtils::MAX_STROKE_POINTS - 1);
    points.push_back(worldPoint);
}

bool RailObject::IsFull() const {
    return points.size() >= DrawUtils::MAX_STROKE_POINTS;
}

void RailObject::CreateMesh() {
    // This early return leaves the state at DRAWING and raises no OnLineDrawn.
    if (static_cast<int>(points.size()) < MIN_POINTS_FOR_RAIL) {
        gameObject().SetActive(false);
        return;
    }
    // The repeat count follows the gathered points, not the smoothed ones: 30 points give 9.9
    // repeats although smoothing makes 58 of them.
    if (auto* renderer = meshRenderer.get())
        renderer->material()->SetTextureScale(
            mainTextureID, {static_cast<float>(points.size()) * DrawUtils::TILE_PER_POINT, 1});
    DrawUtils::Smooth(points, smoothedPoints);
    DrawUtils::CreateVertexPairs(smoothedPoints, width, quadPoints);

    if (!mesh) mesh = std::make_shared<engine::Mesh>();
    // Vertices go in first because both the quads and the uv are sized from them, and
    // SimplifyRibbon returns nothing unless uv and vertices match in length.
    mesh->vertices.assign(quadPoints.begin(), quadPoints.end());
    CreateQuads();
    CreateUVs();
    if (!drawnMesh) drawnMesh = std::make_shared<engine::Mesh>();
    DrawUtils::SimplifyRibbon(mesh->vertices, mesh->uv, DRAWN_TOLERANCE, drawnMesh->vertices, drawnMesh->uv,
                              drawnMesh->triangles);
    SetColliderMesh();

    if (auto* cap = sprInitRailBall.get()) cap->transform().localPosition = smoothedPoints.front();
    if (auto* cap = sprEndRailBall.get()) cap->transform().localPosition = smoothedPoints.back();
    SetCapsVisible(true);
    state = State::DRAWN;
    if (!isPreDrawnLine && OnLineDrawn().subscriberCount() > 0) OnLineDrawn().Raise();
}

void RailObject::CreateQuads() {
    DrawUtils::CreateQuads(static_cast<int>(mesh->vertices.size()), triangles);
    mesh->triangles.assign(triangles.begin(), triangles.end());
}

void RailObject::CreateUVs() {
    DrawUtils::CreateUVs(static_cast<int>(mesh->vertices.size()), mesh->uv);
}

void RailObject::Update() {
    // Returning here also skips the timer's Update, so a touched rail neither fades nor runs down
    // its life.
    if (!gameplayLine || TestingLines()) return;
    timerToOut.Update(engine::Time::deltaTime());
    const float total = timerToOut.timerInSeconds;
    // A zero life would divide by zero: such a rail is clear once touched, opaque before.
    const float t = total > 0 ? 1.0f - timerToOut.GetCurrentTimer() / total : (lineTouched ? 1.0f : 0.0f);
    SetColor(Color::Lerp(initialColor, extintColor, engine::Mathf::Clamp01(t)));
}

void RailObject::SetColor(Color c) {
    if (auto* renderer = meshRenderer.get()) renderer->material()->SetColor(tintColorID, c);
    if (auto* cap = sprInitRailBall.get()) cap->color = c;
    if (auto* cap = sprEndRailBall.get()) cap->color = c;
}

// The flag stays set until InitializeLine clears it for the next use of the rail.
void RailObject::LineTouched() {
    if (lineTouched) return;
    lineTouched = true;
    timerToOut.RunTimer();
}

// Listeners are told last, when the rail is already inactive and released to the controller.
void RailObject::DisableLine() {
    SetColliderEnabled(false);
    gameObject().SetActive(false);
    timerToOut.ResetTimer();
    if (Draw* draw = drawController.get()) draw->ReleaseRail(this);
    if (OnLineDisabled.subscriberCount() > 0) OnLineDisabled.Raise();
}

// The collider is not given the emptied mesh here; SetColliderMesh runs only from CreateMesh. The
// triangles list can stay filled, as DrawUtils::CreateQuads clears it before writing.
void RailObject::ClearMesh() {
    if (mesh) mesh->Clear();
    if (drawnMesh) drawnMesh->Clear();
    smoothedPoints.clear();
    points.clear();
    quadPoints.clear();
    state = State::DISABLED;
}

// The index refers to smoothedPoints, not points, and is −1 until CreateMesh has filled that list.
int RailObject::GetIndexOfNearestPoint(Vector3 pointToCheck) const {
    return DrawUtils::GetIndexOfNearestPoint(smoothedPoints, pointToCheck);
}

// Looking four points ahead or behind works everywhere only from 8 smoothed points, which is 5
// gathered. With 4 gathered there are 6, and a contact nearest index 2 or 3 gets the (1, 0, 0)
// fallback.
Vector3 RailObject::GetRailDirAccuracy(Vector3 contactPosition) const {
    return DrawUtils::GetRailDirAccuracy(smoothedPoints, contactPosition);
}

// Reads the raw points, so it already gives a direction during the stroke, before CreateMesh.
Vector3 RailObject::GetRailDir(Vector3 /*contactPosition*/) const {
    return DrawUtils::GetRailDir(points);
}

void RailObject::SetCapsVisible(bool visible) {
    if (auto* cap = sprInitRailBall.get()) cap->SetEnabled(visible);
    if (auto* cap = sprEndRailBall.get()) cap->SetEnabled(visible);
}

void RailObject::SetColliderEnabled(bool enabled) {
    if (auto* collider = meshCollider.get()) collider->SetEnabled(enabled);
}

void RailObject::SetColliderMesh() {
    if (auto* collider = meshCollider.get()) collider->SetSharedMesh(*mesh);
}

}  // namespace game
