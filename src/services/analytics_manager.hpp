#pragma once
// Facade of analytics. Nothing is reported before consent: the back end exists only once the data
// manager's consent check has called Init, and events logged before are dropped.
//
// - `src/services`: `AnalyticsManager` (reached through `Singleton`; its back end exists only after
//   the consent check), `PlatformAnalyticsController`, the event and parameter names.
#include <cstdint>
#include <memory>

#include "engine/core/component.hpp"
#include "src/progression/outside_services.hpp"
#include "src/services/i_analytics_controller.hpp"

namespace game {

class PlayerConfigModule;

class AnalyticsManager : public engine::Component, public IProgressAnalytics {
public:
    static constexpr const char* TAG = "ANALYTICS";

    std::unique_ptr<IAnalyticsController> analyticsController;
    PlayerConfigModule* playerConfig = nullptr;  // configured

    // Creates the platform back end (without calling its Init).
    void Init() override;
    void LogLevelPassed(int32_t levelNumber, int32_t levelStars, int32_t totalStars) override;
    void LogLoggedPlayGames() override;

    void LogEvent(const std::string& id, const AnalyticsParameters& parameters);
    void LogEvent(const std::string& id, const std::vector<Parameter>& parameters);
    void LogEvent(const std::string& id, std::span<const Parameter> parameters);
};

}  // namespace game
