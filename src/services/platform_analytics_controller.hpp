#pragma once
// The back end over the platform's analytics service: only the map form sends anything.
#include "src/services/i_analytics_controller.hpp"

namespace game {

class PlatformAnalyticsController : public IAnalyticsController {
public:
    void Init() override {}
    void LogEvent(const std::string&, std::span<const Parameter>) override {}
    void LogEvent(const std::string&, const std::vector<Parameter>&) override {}
    // The service's answer is not examined: a rejected event is lost.
    void LogEvent(const std::string& id, const AnalyticsParameters& parameters) override;
};

}  // namespace game
