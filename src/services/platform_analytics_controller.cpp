/*
 * Passes the id and the map on unchanged, with no queue or retry.
 */
#include "src/services/platform_analytics_controller.hpp"

namespace game {

void PlatformAnalyticsController::LogEvent(const std::string& id, const AnalyticsParameters& parameters) {
    (void)engine::AnalyticsService::SendCustomEvent(id, parameters);
}

}  // namespace game
