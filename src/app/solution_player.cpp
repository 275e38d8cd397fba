/*
 * Turns recorded strokes into pointer events, one at most per frame. Update adds up scaled time
 * and steps through waiting, drawing and lifting for the current stroke; PointAlong gives the
 * position and Send queues it in screen coordinates. Each stroke needs at least one point, since
 * its first and last are read unchecked.
 */
#include "src/app/solution_player.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

namespace game {

engine::Vector3 PointAlong(const std::vector<engine::Vector3>& points, float t) {
    if (points.size() < 2) return points.empty() ? engine::Vector3{} : points.front();
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i) total += engine::Vector3::Distance(points[i - 1], points[i]);
    float want = std::clamp(t, 0.0f, 1.0f) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = engine::Vector3::Distance(points[i - 1], points[i]);
        // Repeated points make segments of zero length, which must not be divided by.
        if (want <= seg && seg > 0) return engine::Vector3::Lerp(points[i - 1], points[i], want / seg);
        want -= seg;
    }
    return points.back();
}

void SolutionPlayer::Send(engine::Vector3 world, int kind) {
    if (!camera) return;
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    engine::Engine::Current().QueueInput({static_cast<engine::InputEvent::Kind>(kind), {s.x, s.y}});
}

// One input change per frame, as a finger gives: the last point is reached a frame before the
// finger lifts, so that drawing takes it in.
void SolutionPlayer::Update() {
    constexpr int DOWN = static_cast<int>(engine::InputEvent::Kind::PointerDown);
    constexpr int MOVE = static_cast<int>(engine::InputEvent::Kind::PointerMove);
    constexpr int UP = static_cast<int>(engine::InputEvent::Kind::PointerUp);
    elapsed += engine::Time::deltaTime();
    if (next >= strokes.size()) return;
    const LevelFile::Stroke& s = strokes[next];
    switch (finger) {
        case Finger::Up:
            if (elapsed < s.startTime) return;
            Send(s.points.front(), DOWN);
            finger = Finger::Down;
            return;
        case Finger::Down: {
            // Measured from the recorded start, not from the frame of the press; t may pass 1,
            // which PointAlong clamps.
            float t = (elapsed - s.startTime) / s.duration;
            Send(PointAlong(s.points, t), MOVE);
            if (t >= 1) finger = Finger::Lifting;
            return;
        }
        case Finger::Lifting:
            Send(s.points.back(), UP);
            finger = Finger::Up;
            ++next;
            return;
    }
}

}  // namespace game
