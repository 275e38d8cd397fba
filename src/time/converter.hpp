#pragma once
// Unit factors (the stored float32 values) and the clock texts of the game.
#include <cstdint>
#include <string>

namespace game {

class Converter {
public:
    static constexpr float SECONDS_TO_MINUTES_FACTOR = 0.016666668f;
    static constexpr float SECONDS_TO_HOURS_FACTOR = 0.00027777778f;
    static constexpr float SECONDS_TO_DAYS_FACTOR = 1.1574074e-05f;
    static constexpr float MINUTES_TO_SECONDS_FACTOR = 60.0f;
    static constexpr float MINUTES_TO_HOURS_FACTOR = 0.016666668f;
    static constexpr float MINUTES_TO_DAYS_FACTOR = 0.00069444446f;
    static constexpr float HOURS_TO_SECONDS_FACTOR = 3600.0f;
    static constexpr float HOURS_TO_MINUTES_FACTOR = 60.0f;
    static constexpr float HOURS_TO_DAYS_FACTOR = 0.041666668f;
    static constexpr float DAYS_TO_SECONDS_FACTOR = 86400.0f;
    static constexpr float DAYS_TO_MINUTES_FACTOR = 1440.0f;
    static constexpr float DAYS_TO_HOURS_FACTOR = 24.0f;

    static float FromSecondsToMinutes(float seconds) { return seconds * SECONDS_TO_MINUTES_FACTOR; }
    static float FromMinutesToSeconds(float minutes) { return minutes * MINUTES_TO_SECONDS_FACTOR; }
    static float FromHoursToSeconds(float hours) { return hours * HOURS_TO_SECONDS_FACTOR; }
    static float FromDaysToSecondsFactor(float days) { return days * DAYS_TO_SECONDS_FACTOR; }

    // "MM:SS"; minutes do not wrap at 60 (125 minutes print as "125:00").
    static std::string GetFormattedMinutesAndSeconds(float seconds);
    // "HH:mm:ss"; whole days are dropped.
    static std::string GetFormattedHHmmSS(float seconds);
    // Groups of three digits separated by a space; zero prints as an empty text.
    static std::string GetThousandsFormatted(int32_t number);
};

}  // namespace game
