#pragma once
// Keeps the banner's words true: when a level starts (it is now on screen) or a win is recorded
// (stars and unlocks change), the banner reads its advert again.
#include "engine/core/component.hpp"

namespace game {

class MediationService;

class HouseAdsRefresher : public engine::Component {
public:
    MediationService* mediation = nullptr;  // configured; outlives the refresher

    void OnEnable() override;
};

}  // namespace game
