#pragma once
// The game's layer collision matrix, a project-wide physics setting: applied once to an engine
// at start-up (RegisterScenes does it), before any level is built. Needs that engine running.
namespace game {

void ConfigurePhysicsLayers();

}  // namespace game
