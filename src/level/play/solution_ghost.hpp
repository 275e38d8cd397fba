#pragma once
// A ghost of a level's recorded solution: each stroke as a row of dots over everything in the
// level, and a marker that draws the strokes again and again at their recorded timing (when each
// starts, how long it takes), so that levels decided by timing read too. Two-toned dots stand out
// from any ground. It is only a picture (no collider: the heart never touches it) and lives in the
// level's scene, so it ends with the attempt.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/level/play/level_file.hpp"

namespace engine {
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SolutionGhost : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 47;  // over every actor, rail and heart; under the off-screen marker
    static constexpr float DOT_SPACING = 0.3f;  // world units along the stroke
    static constexpr float DOT_SIZE = 0.22f;
    static constexpr float MARKER_SIZE = 0.38f;
    static constexpr float WAITING_MARKER_SCALE = 0.6f;  // the marker between strokes, on the next start
    static constexpr float REST_SECONDS = 1.2f;          // after the last stroke, before drawing again

    struct Stroke {
        float startTime = 0, duration = 0;  // as recorded
        std::vector<engine::Ref<engine::SpriteRenderer>> dots;
        std::vector<Vector3> path;  // the dots' centres, in drawing order
    };

    static SolutionGhost* Create(engine::Scene& scene, const std::vector<LevelFile::Stroke>& strokes);
    // Centres of the dots for one stroke: evenly spaced along it, both ends included.
    static std::vector<Vector3> DotsAlong(const std::vector<Vector3>& points);

    void Update() override;

    // Where the finger of the recorded solution is `seconds` into a round of drawing, and whether
    // it is drawing then (else it waits on the next stroke's start, or after the last one where
    // that ended).
    Vector3 FingerAt(float seconds, bool* drawing) const;
    float RoundSeconds() const;
    // The whole ghost's opacity (the first-stroke hint fades it out).
    void SetAlpha(float alpha);

    std::vector<Stroke> strokes;
    engine::Ref<engine::SpriteRenderer> marker;
    float elapsed = 0;  // real seconds since it appeared

private:
    float markerAlpha_ = 1;
};

}  // namespace game
