/*
 * Asks the mediation to refresh its house adverts whenever a level starts or is won, with both
 * subscriptions lasting while this component is active.
 */
#include "src/services/house_ads_refresher.hpp"

#include "src/level/data/gameplay_signals.hpp"
#include "src/services/mediation_service.hpp"

namespace game {

void HouseAdsRefresher::OnEnable() {
    auto refresh = [this] {
        if (mediation) mediation->RefreshHouseAds();
    };
    KeepWhileActive(GameplaySignals::OnLevelStarted().Add(refresh));
    KeepWhileActive(GameplaySignals::OnLevelWon().Add(refresh));
}

}  // namespace game
