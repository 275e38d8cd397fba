#pragma once
// A ghost of a level's recorded solution: each stroke as a dotted, moving guide in the level's
// world, drawn under the rails. It is only a picture (no collider: the heart never touches it)
// and lives in the level's scene, so it ends with the attempt.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/level/play/level_file.hpp"

namespace engine {
class LineRenderer;
class Scene;
}  // namespace engine

namespace game {

class SolutionGhost : public engine::Component {
public:
    static constexpr int SORTING_ORDER = 19;  // under the rails (20) and the hearts
    static constexpr float WIDTH = 0.16f;
    static constexpr float PULSE_SECONDS = 1.4f;

    static SolutionGhost* Create(engine::Scene& scene, const std::vector<LevelFile::Stroke>& strokes);

    void Update() override;

    std::vector<engine::Ref<engine::LineRenderer>> lines;

private:
    float elapsed_ = 0;
};

}  // namespace game
