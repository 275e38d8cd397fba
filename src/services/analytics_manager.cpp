/*
 * Turns game events into an id with parameters and forwards them to the controller that Init
 * creates. The event-specific methods go through the LogEvent overloads, which silently discard
 * the event while no controller exists.
 */
#include "src/services/analytics_manager.hpp"

#include "src/services/notifications_ids.hpp"
#include "src/services/parameters_ids.hpp"
#include "src/services/platform_analytics_controller.hpp"

namespace game {

void AnalyticsManager::Init() {
    // Calling this again replaces the controller and destroys the previous one.
    analyticsController = std::make_unique<PlatformAnalyticsController>();
}

void AnalyticsManager::LogLevelPassed(int32_t levelNumber, int32_t levelStars, int32_t totalStars) {
    AnalyticsParameters parameters = {
        {ParametersIDs::LEVEL_NUMBER, int64_t{levelNumber}},
        {ParametersIDs::LEVEL_STARS, int64_t{levelStars}},
        {ParametersIDs::TOTAL_STARS, int64_t{totalStars}},
    };
    LogEvent(NotificationsIDs::LEVEL_PASSED, parameters);
}

void AnalyticsManager::LogLoggedPlayGames() {
    // The empty set is given its type because a bare {} would fit more than one LogEvent overload
    // and fail to compile.
    LogEvent(NotificationsIDs::LOGGED_PLAY_GAMES, AnalyticsParameters{});
}

void AnalyticsManager::LogEvent(const std::string& id, const AnalyticsParameters& parameters) {
    if (analyticsController) analyticsController->LogEvent(id, parameters);
}

void AnalyticsManager::LogEvent(const std::string& id, const std::vector<Parameter>& parameters) {
    if (analyticsController) analyticsController->LogEvent(id, parameters);
}

void AnalyticsManager::LogEvent(const std::string& id, std::span<const Parameter> parameters) {
    if (analyticsController) analyticsController->LogEvent(id, parameters);
}

}  // namespace game
