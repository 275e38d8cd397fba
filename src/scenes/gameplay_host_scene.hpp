#pragma once
// The long-lived scene that hosts gameplay: the data manager with its modules, the game
// controller, drawing, the back button and the gameplay HUD. Level scenes are added to it.
namespace engine {
class Scene;
}

namespace game {

void BuildGameplayHostScene(engine::Scene& scene);

}  // namespace game
