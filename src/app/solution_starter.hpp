#pragma once
// Feeds recorded strokes into every attempt of one level: each time its level controller
// registers (the first time and after every restart), a fresh SolutionPlayer joins its scene.
// Other levels (the next one, after a win) are left to the player: the strokes are not theirs.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "src/level/play/level_file.hpp"

namespace engine {
class Engine;
}

namespace game {

class LevelController;

class SolutionStarter : public engine::Component {
public:
    std::vector<LevelFile::Stroke> strokes;
    int levelNumber = 0;  // the level the strokes were recorded for
    void Update() override;

    // Adds a starter to the running engine's persistent scene.
    static SolutionStarter* Create(engine::Engine& engine, std::vector<LevelFile::Stroke> strokes,
                                   int levelNumber);

private:
    engine::Ref<LevelController> served;
};

}  // namespace game
