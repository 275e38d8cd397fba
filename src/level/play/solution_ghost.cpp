/*
 * Builds a picture of recorded strokes as dots and replays them with a moving marker, in an
 * endless loop. Create turns each usable recording into a child object whose dot centres double as
 * the path the marker follows. From then on each Update adds unscaled time to elapsed, wraps it to
 * one round and asks FingerAt for the marker's place. SetAlpha sets the dots at once but leaves
 * the marker's opacity for Update to apply.
 */
#include "src/level/play/solution_ghost.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

namespace {

engine::SpriteRenderer* AddPicture(engine::Scene& scene, engine::Transform& parent, const std::string& name,
                                   const char* sprite, float size, int order) {
    engine::GameObject* go = scene.CreateGameObject(name, &parent);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::TryLoad(sprite);
    sr->size = {size, size};
    sr->sortingOrder = order;
    return sr;
}

float LengthOf(const std::vector<Vector3>& points) {
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    return total;
}

// The point at `t` (0..1) of the way along a polyline, by length.
Vector3 Along(const std::vector<Vector3>& points, float t) {
    // Points an exact hit on a corner to the end of the earlier segment, and zero-length segments
    // are stepped over, so repeated points never cause a division by zero. If rounding leaves a
    // little length over after the last segment, the end point is returned.
    if (points.empty()) return {};
    float want = std::clamp(t, 0.0f, 1.0f) * LengthOf(points);
    for (size_t i = 1; i < points.size(); ++i) {
        const float seg = Vector3::Distance(points[i - 1], points[i]);
        if (want <= seg && seg > 0) return Vector3::Lerp(points[i - 1], points[i], want / seg);
        want -= seg;
    }
    return points.back();
}

}  // namespace

// Rounds the number of gaps and then stretches them to fit: a length of 1.0 gives 3 gaps, so 4
// dots about 0.33 apart. A length of 0.1 rounds to 0 gaps and is raised to 1, which keeps both
// ends.
std::vector<Vector3> SolutionGhost::DotsAlong(const std::vector<Vector3>& points) {
    if (points.size() < 2) return points;
    const float length = LengthOf(points);
    const int gaps = std::max(1, static_cast<int>(std::lround(length / DOT_SPACING)));
    std::vector<Vector3> dots;
    for (int i = 0; i <= gaps; ++i) dots.push_back(Along(points, static_cast<float>(i) / gaps));
    return dots;
}

SolutionGhost* SolutionGhost::Create(engine::Scene& scene, const std::vector<LevelFile::Stroke>& recorded) {
    engine::GameObject* root = scene.CreateGameObject("SolutionGhost");
    auto* ghost = root->AddComponent<SolutionGhost>();
    for (size_t i = 0; i < recorded.size(); ++i) {
        // FingerAt takes the front and back of each path, so a stroke without at least two points
        // must not be stored.
        if (recorded[i].points.size() < 2) continue;
        engine::GameObject* go =
            scene.CreateGameObject("SolutionGhostStroke" + std::to_string(i + 1), &root->transform());
        // The floor on the duration keeps FingerAt from dividing by zero.
        Stroke stroke{recorded[i].startTime, std::max(recorded[i].duration, 0.01f), {}, {}};
        stroke.path = DotsAlong(recorded[i].points);
        for (size_t d = 0; d < stroke.path.size(); ++d) {
            auto* dot = AddPicture(scene, go->transform(), "Dot" + std::to_string(d + 1), "guide_ghost_dot",
                                   DOT_SIZE, SORTING_ORDER);
            dot->transform().SetPosition(stroke.path[d]);
            stroke.dots.emplace_back(dot);
        }
        ghost->strokes.push_back(std::move(stroke));
    }
    ghost->marker.Reset(AddPicture(scene, root->transform(), "SolutionGhostMarker", "guide_marker",
                                   MARKER_SIZE, SORTING_ORDER + 1));
    // Puts the marker in its place now, not at the first frame's update.
    ghost->Update();
    return ghost;
}

float SolutionGhost::RoundSeconds() const {
    float end = 0;
    for (const Stroke& s : strokes) end = std::max(end, s.startTime + s.duration);
    return end + REST_SECONDS;
}

// Takes the first stroke that has not ended, so strokes must be in order of start time. With
// strokes at 0 to 1 s and 2 to 3 s, 1.5 s gives the second one's start, not drawing, and 3.5 s its
// end.
Vector3 SolutionGhost::FingerAt(float seconds, bool* drawing) const {
    *drawing = false;
    for (const Stroke& s : strokes) {
        if (seconds < s.startTime) return s.path.front();
        if (seconds <= s.startTime + s.duration) {
            *drawing = true;
            return Along(s.path, (seconds - s.startTime) / s.duration);
        }
    }
    return strokes.empty() ? Vector3{} : strokes.back().path.back();  // lifted where the last stroke ended
}

void SolutionGhost::SetAlpha(float alpha) {
    markerAlpha_ = alpha;
    for (Stroke& s : strokes)
        for (auto& ref : s.dots)
            if (engine::SpriteRenderer* dot = ref.get()) dot->color.a = alpha;
}

void SolutionGhost::Update() {
    // Real time, so it keeps drawing while play waits.
    elapsed += engine::Time::unscaledDeltaTime();
    engine::SpriteRenderer* m = marker.get();
    if (!m || strokes.empty()) return;
    bool drawing = false;
    // A round lasts at least REST_SECONDS, so the divisor is never zero.
    const Vector3 at = FingerAt(std::fmod(elapsed, RoundSeconds()), &drawing);
    m->transform().SetPosition(at);
    const float scale = drawing ? 1 : WAITING_MARKER_SCALE;
    m->transform().localScale = {scale, scale, 1};
    m->color.a = markerAlpha_;
}

}  // namespace game
