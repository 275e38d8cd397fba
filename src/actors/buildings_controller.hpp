#pragma once
#include "engine/core/component.hpp"

namespace game {

// Every level scene has one; it prepares the buildings hearts can pass through.
class BuildingsController : public engine::Component {
public:
    virtual void Init() {}
};

}  // namespace game
