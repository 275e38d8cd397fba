#pragma once
// Names of the values carried by the analytics events.
namespace game {

struct ParametersIDs {
    static constexpr const char* LEVEL_NUMBER = "level_number";
    static constexpr const char* LEVEL_STARS = "level_stars";
    static constexpr const char* TOTAL_STARS = "total_stars";
};

}  // namespace game
