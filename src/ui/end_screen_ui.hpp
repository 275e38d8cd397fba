#pragma once
// Shown after the last level's win screen instead of starting over at level 1: the player's star
// total, and the way back to the level grid.
//
// - After the last level `GameController::NextLevelNow` shows the end screen (`EndScreenUI`: the star
//   total and the way back) instead of loading level 1; the level stays loaded until its button,
//   which takes the back action's way, leaves gameplay and unloads it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace engine {
class Text;
}

namespace game {

class EndScreenUI : public engine::Component {
public:
    void Show(int starsCollected, int levels);
    void Hide();

    engine::Ref<engine::Text> lbTotalStars;
};

}  // namespace game
