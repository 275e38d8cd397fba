#pragma once
// The objects that live for the whole run from the first scene on: the data manager with its
// modules, analytics, and the UI event system. Built into the splash scene (marked persistent), or
// straight into the persistent scene when the game starts in a level.
namespace engine {
class Scene;
}

namespace game {

void CreateGameServices(engine::Scene& scene);

}  // namespace game
