#include "src/drawing/draw.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/event_system.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw_utils.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_signals.hpp"

namespace game {

namespace {
constexpr float DRAW_DEPTH = 4.0f;             // in front of the near plane
constexpr float POINT_RAY_DISTANCE = 10.0f;    // far enough to cross z = 0 from the near plane
constexpr float LINE_LOOKAHEAD_FACTOR = 0.1f;  // of the squared step: a short look ahead by design
constexpr float PREVIEW_GAP_RATIO = 4.0f;
// Screens beyond the view's edges that still count as reachable: the letterbox bars of a wide
// window and a mouse dragged past the window's edge. Farther points only come from recordings,
// and gathering them would fill a rail with ink no one sees.
constexpr float REACH_MARGIN_SCREENS = 1.0f;

bool WithinReach(Vector2 s) {
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    // Written so that NaN is out of reach.
    return s.x >= -REACH_MARGIN_SCREENS * w && s.x <= (1 + REACH_MARGIN_SCREENS) * w &&
           s.y >= -REACH_MARGIN_SCREENS * h && s.y <= (1 + REACH_MARGIN_SCREENS) * h;
}

// Cast both ways: a ray that starts on a zone's edge does not see that zone.
bool CrossesZone(Vector3 from, Vector3 to, float lookAhead, int mask) {
    const Vector3 v = to - from;
    const float length = v.Magnitude();
    if (!(length > 0)) return false;
    const Vector3 dir = v / length;
    return engine::Physics::Raycast(from, dir, std::max(length, lookAhead), mask) ||
           engine::Physics::Raycast(to, -dir, length, mask);
}

bool TestingLines() {
    const GameplaySwitches* switches = GameplaySwitches::Current();
    return switches && switches->testingLines;
}

void PlayPop() {
    if (AudioController* audio = Singleton<AudioController>::instance()) audio->PlayFX(AudioFXType::SFX_POP);
}
}  // namespace

void Draw::Start() {
    lineRendererPoints.clear();
    activatedRails.clear();
    if (auto* lr = validLineLR.get()) lr->SetWidth(width);
    mainTexID = engine::Material::PropertyToID("_AnimatedTex");
}

void Draw::OnEnable() {
    KeepWhileActive(GameplaySignals::OnLevelRestarted().Add([this] { Restart(); }));
    KeepWhileActive(GameplaySignals::OnNextLevel().Add([this] { Restart(); }));
    KeepWhileActive(GameplaySignals::OnLevelPassed().Add([this] { Restart(); }));
}

void Draw::Init(engine::Camera* levelCamera, float timeToLineOut_) {
    // The preview of the longest stroke fits from the start: a stroke in progress allocates nothing.
    lineRendererPoints.reserve(DrawUtils::MAX_STROKE_POINTS);
    if (engine::LineRenderer* lr = validLineLR.get()) lr->Reserve(DrawUtils::MAX_STROKE_POINTS);
    cam.Reset(levelCamera);
    timeToLineOut = timeToLineOut_;
}

void Draw::EnableDraw() {
    drawEnabled = true;
}

void Draw::DisableDraw() {
    drawEnabled = false;
    touching = false;
}

void Draw::Restart() {
    ClearLineRenderer();
    if (!TestingLines()) DisableAllLines();
}

void Draw::CreatePreDrawnLine(RailObject* railObject) {
    if (!railObject) return;
    railObject->InitPreDrawnLine(timeToLineOut, this);
    railObject->gameObject().SetActive(true);
}

void Draw::ReleaseRail(RailObject* releasedRail) {
    auto it = std::find(activatedRails.begin(), activatedRails.end(), releasedRail);
    if (it != activatedRails.end()) activatedRails.erase(it);
}

void Draw::DisableAllLines() {
    for (RailObject* rail : railsObjects) {
        if (!rail) continue;
        rail->ClearMesh();
        rail->gameObject().SetActive(false);
    }
}

void Draw::Update() {
    if (!drawEnabled) return;
    const Vector2 pointer = engine::Input::pointerPosition();
    const bool overUI = IsPointerOverUI();

    if (engine::Input::GetPointerDown() && !overUI && IsValidPoint(pointer)) {
        // An empty pool cannot serve a stroke: the press starts nothing.
        if (RailObject* rail = GetFreeLine()) {
            touching = true;
            currentRail = rail;
            activatedRails.push_back(currentRail);
            currentRail->Init(width, dstToNewPoint, timeToLineOut, this);
        }
    }

    if (engine::Input::GetPointerUp() && !overUI) {
        PlayPop();
        CreateRail();
    }

    if (overUI) {
        touching = false;
        ClearLineRenderer();
    } else if (touching) {
        const Vector3 w = ScreenToWorld(pointer);
        const bool full = (currentRail && currentRail->IsFull()) ||
                          lineRendererPoints.size() >= DrawUtils::MAX_STROKE_POINTS;
        if (full || !IsValidPoint(pointer) || !IsValidLine(w)) {
            UpdateInvalidLineLR(w);
            return;
        }
        if (currentRail) currentRail->AddPoint(w);
        AddLineRendererPoint(w);
        UpdateLineRenderer();
        if (auto* lr = invalidLineLR.get(); lr && lr->positionCount() > 0) lr->SetPositionCount(0);
    } else {
        ClearLineRenderer();
    }
}

void Draw::CreateRail() {
    if (!currentRail) return;
    touching = false;
    currentRail->gameObject().SetActive(true);
    currentRail->CreateMesh();
    currentRail = nullptr;
}

RailObject* Draw::GetFreeLine() {
    for (RailObject* rail : railsObjects)
        if (rail && !rail->gameObject().activeSelf()) return rail;
    if (activatedRails.empty()) return nullptr;
    RailObject* taken = activatedRails.front();
    taken->DisableLine();  // releases its entry
    return taken;
}

Vector3 Draw::ScreenToWorld(Vector2 screenPoint) const {
    const engine::Camera* camera = cam.get();
    if (!camera) return {};
    Vector3 w =
        camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, camera->nearClipPlane + DRAW_DEPTH});
    w.z = 0;
    return w;
}

bool Draw::IsValidPoint(Vector2 screenPoint) const {
    // Between a level's unload and the next level's Init there is no camera to place points with.
    const engine::Camera* camera = cam.get();
    if (!camera || !WithinReach(screenPoint)) return false;
    const engine::Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    return !engine::Physics::Raycast(ray, POINT_RAY_DISTANCE, drawDisableZoneCollisionMask);
}

bool Draw::IsValidLine(Vector3 worldPoint) const {
    // A short step, or a flick that jumps a band in one frame, would otherwise put a filled gap
    // inside the zone: the whole step is tested, the look-ahead only adds to it.
    if (!lineRendererPoints.empty()) {
        const Vector3 last = lineRendererPoints.back();
        const float lookAhead = LINE_LOOKAHEAD_FACTOR * (worldPoint - last).SqrMagnitude();
        if (CrossesZone(last, worldPoint, lookAhead, drawDisableZoneCollisionMask)) return false;
    }
    // The rail skips steps the preview takes (its spacing is coarser) and keeps its points when the
    // preview is cleared under a finger that stays down, so its own gap is tested too.
    if (currentRail && !currentRail->points.empty()) {
        const Vector3 last = currentRail->points.back();
        if ((lineRendererPoints.empty() || !(last == lineRendererPoints.back())) &&
            CrossesZone(last, worldPoint, 0, drawDisableZoneCollisionMask))
            return false;
    }
    return true;
}

void Draw::AddLineRendererPoint(Vector3 w) {
    if (lineRendererPoints.empty()) {
        lineRendererPoints.push_back(w);
        return;
    }
    const Vector3 last = lineRendererPoints.back();
    if ((w - last).SqrMagnitude() <= dstToleranceLineRenderer) return;
    DrawUtils::CompleteLineWithIntermediatePoints(lineRendererPoints, last, w, (w - last).Normalized(),
                                                  dstToleranceLineRenderer, PREVIEW_GAP_RATIO,
                                                  DrawUtils::MAX_STROKE_POINTS - 1);
    lineRendererPoints.push_back(w);
}

void Draw::UpdateLineRenderer() {
    engine::LineRenderer* lr = validLineLR.get();
    if (!lr) return;
    lr->SetPositions(lineRendererPoints);
    lr->material()->SetTextureScale(
        mainTexID, {static_cast<float>(lineRendererPoints.size()) * DrawUtils::TILE_PER_POINT, 1});
}

void Draw::UpdateInvalidLineLR(Vector3 w) {
    engine::LineRenderer* lr = invalidLineLR.get();
    // Without an accepted point there is nothing to draw the blocked segment from.
    if (!lr || lineRendererPoints.empty()) return;
    lr->SetPositionCount(2);
    lr->SetPosition(0, lineRendererPoints.back());
    lr->SetPosition(1, w);
    lr->SetWidth(width);
}

void Draw::ClearLineRenderer() {
    if (auto* lr = validLineLR.get()) lr->SetPositionCount(0);
    lineRendererPoints.clear();
    if (auto* lr = invalidLineLR.get()) lr->SetPositionCount(0);
}

bool Draw::IsPointerOverUI() const {
    const engine::EventSystem* events = eventSystem.get();
    if (!events) events = engine::EventSystem::current();
    return events && events->IsPointerOverGameObject();
}

}  // namespace game
