#pragma once
// The main menu, which stays loaded under every level: the screens and their controller, the
// back button, drawing and the game controller. Level scenes are added next to it.
namespace engine {
class Scene;
}

namespace game {

// With developerScreens (--debug) the top bar also opens the debug and tuning screens.
void BuildMainMenuScene(engine::Scene& scene, bool developerScreens);

}  // namespace game
