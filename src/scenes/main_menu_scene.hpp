#pragma once
// The main menu, which stays loaded under every level: the screens and their controller, the
// back button, drawing and the game controller. Level scenes are added next to it.
namespace engine {
class Scene;
}

namespace game {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace game
