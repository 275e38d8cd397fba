#pragma once
#include "engine/core/component.hpp"

namespace game {

// An obstacle that stands still until the scene set-up starts it.
class AbstractObstacle : public engine::Component {
public:
    virtual void Init() = 0;
};

}  // namespace game
