#pragma once
// An analytics back end. Event data maps names to values in the order they were added.
#include <span>
#include <string>
#include <vector>

#include "engine/sdk/analytics_service.hpp"
#include "src/services/parameter.hpp"

namespace game {

using AnalyticsParameters = engine::AnalyticsEventData;

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    virtual void Init() = 0;
    virtual void LogEvent(const std::string& id, std::span<const Parameter> parameters) = 0;
    virtual void LogEvent(const std::string& id, const std::vector<Parameter>& parameters) = 0;
    virtual void LogEvent(const std::string& id, const AnalyticsParameters& parameters) = 0;
};

}  // namespace game
