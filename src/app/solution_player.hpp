#pragma once
// Plays a level's recorded strokes through the input queue, as a player's finger would: pointer
// down at a stroke's first point at its start time, moves along its points over its duration,
// pointer up at its last point. Times count from the frame the player was started, in scaled
// seconds, so a replay follows the game's own clock.
//
// - `SolutionPlayer` feeds recorded strokes through the engine's input queue as a finger would, so a
//   replay exercises input, drawing and physics exactly as play does. `SolutionStarter` adds one to
//   every attempt of the level the strokes belong to (not to the next level after a win).
#include <vector>

#include "engine/core/component.hpp"
#include "src/level/play/level_file.hpp"

namespace engine {
class Camera;
}

namespace game {

class SolutionPlayer : public engine::Component {
public:
    std::vector<LevelFile::Stroke> strokes;
    engine::Camera* camera = nullptr;  // converts the strokes' world points to screen points

    void Update() override;
    bool finished() const { return next >= strokes.size(); }

private:
    enum class Finger { Up, Down, Lifting };
    void Send(engine::Vector3 world, int kind);

    float elapsed = 0;
    size_t next = 0;
    Finger finger = Finger::Up;
};

// The point at fraction t (0..1) of a polyline's length.
engine::Vector3 PointAlong(const std::vector<engine::Vector3>& points, float t);

}  // namespace game
