#pragma once
// Replaces every loaded scene by the consent scene as soon as it exists. Not part of the start-up
// flow: a scene that holds it restarts the game at consent.
#include "engine/core/component.hpp"

namespace game {

class BlackScreen : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
