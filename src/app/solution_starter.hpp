#pragma once
// Feeds recorded strokes into every attempt of the level in play: each time a level controller
// registers (the first time and after every restart), a fresh SolutionPlayer joins its scene.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/level/level_file.hpp"

namespace engine {
class Engine;
}

namespace game {

class LevelController;

class SolutionStarter : public engine::Component {
public:
    std::vector<LevelFile::Stroke> strokes;
    void Update() override;

    // Adds a starter to the running engine's persistent scene.
    static SolutionStarter* Create(engine::Engine& engine, std::vector<LevelFile::Stroke> strokes);

private:
    engine::Ref<LevelController> served;
};

}  // namespace game
