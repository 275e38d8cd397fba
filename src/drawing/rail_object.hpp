#pragma once
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"

namespace game {

// A rail built from one stroke (or placed by the level designer).
class RailObject : public engine::Component {
public:
    // Raised when a player-drawn rail is finished (never for pre-drawn rails).
    static engine::Event<>& OnLineDrawn() {
        static engine::Event<> e;
        return e;
    }
};

}  // namespace game
