#pragma once
// The developer screens of --debug runs, each on its own canvas above the top bar, built hidden.
namespace engine {
class Scene;
}

namespace game {

class BalancingScreenUI;
class DebugScreenControllerUI;
class GameAssets;
class LevelsSelectionScreen;

// Sliders named after the GameplayConfig field each one tunes, with "Apply" and "Close".
BalancingScreenUI* BuildBalancingScreen(engine::Scene& scene, GameAssets& assets);
// "UnlockAllLevels" and "CloseDebugScreen".
DebugScreenControllerUI* BuildDebugScreen(engine::Scene& scene, GameAssets& assets,
                                          LevelsSelectionScreen* levelsSelection);

}  // namespace game
