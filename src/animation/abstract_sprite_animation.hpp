#pragma once
// Frame-by-frame sprite animations that do not advance by themselves: their owner calls
// UpdateAnimation once per frame with the delta time it chooses.
#include "engine/core/component.hpp"

namespace game {

class AbstractSpriteAnimation : public engine::Component {
public:
    virtual void Restart() = 0;
    virtual void Init() = 0;
    virtual void UpdateAnimation(float deltaTime) = 0;
    virtual void GoToFrame(int dstFrame) = 0;
};

}  // namespace game
