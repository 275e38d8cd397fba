#pragma once
// Gives the mediation its real time every frame, so show requests the provider leaves
// unanswered are closed (the mediation itself is a configuration object and has no frames).
#include "engine/core/component.hpp"

namespace game {

class LocalProviderMediation;

class MediationClock : public engine::Component {
public:
    LocalProviderMediation* mediation = nullptr;  // configured; outlives the clock

    void Update() override;
};

}  // namespace game
