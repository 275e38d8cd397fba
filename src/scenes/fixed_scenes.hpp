#pragma once
// Builders of the fixed scenes of the start-up flow (the main menu has its own file).
namespace engine {
class Scene;
}

namespace game {

// The scene the application opens on: the scene loader, the splash, and the run-long services.
void BuildSplashScene(engine::Scene& scene);
// Loaded before the first real scene and unloaded after it; holds nothing the game needs yet.
void BuildZeroStartScene(engine::Scene& scene);
// Loaded for the whole of each transition, so some scene is always there.
void BuildBridgeScene(engine::Scene& scene);
// The loading screen, which outlives its scene.
void BuildLoadingScene(engine::Scene& scene);
// The consent pop-up.
void BuildCoppaScene(engine::Scene& scene);

}  // namespace game
