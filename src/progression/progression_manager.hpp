#pragma once
// Scene-side handle on the progression module for components reached through Singleton.
#include "engine/core/component.hpp"

namespace game {

class PlayerProgression;

class ProgressionManager : public engine::Component {
public:
    PlayerProgression* playerProgression = nullptr;  // configured; lives for the whole run
};

}  // namespace game
