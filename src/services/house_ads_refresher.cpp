#include "src/services/house_ads_refresher.hpp"

#include "src/level/game_controller.hpp"
#include "src/services/mediation_service.hpp"

namespace game {

void HouseAdsRefresher::OnEnable() {
    auto refresh = [this] {
        if (mediation) mediation->RefreshHouseAds();
    };
    KeepWhileActive(GameController::OnLevelStarted().Add(refresh));
    KeepWhileActive(GameController::OnLevelWon().Add(refresh));
}

}  // namespace game
