#pragma once
// A control's way to replace every loaded scene with one scene (bound in a scene's set-up).
#include "engine/core/component.hpp"

namespace game {

class GoToScene : public engine::Component {
public:
    void GoTo(int sceneIndex);
};

}  // namespace game
