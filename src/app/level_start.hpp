#pragma once
// Runs a headless engine booted into a level (BootLevel) until that level has registered itself,
// as tools, benchmarks and tests need before they look at or play it.
namespace engine {
class TestHarness;
}

namespace game {

class LevelController;

// The level being played once it has started, or null after `maxFrames` frames without one.
LevelController* RunUntilLevelStarts(engine::TestHarness& h, int maxFrames = 600);

}  // namespace game
