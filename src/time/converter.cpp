/*
 * Formats clock texts and grouped numbers; fractions of a second are cut off, not rounded.
 */
#include "src/time/converter.hpp"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
// Pads to at least two digits and does not cut longer values: 5 gives "05", 125 gives "125".
std::string D2(int value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", value);
    return buf;
}
}  // namespace

std::string Converter::GetFormattedMinutesAndSeconds(float seconds) {
    int minutes = static_cast<int>(seconds * SECONDS_TO_MINUTES_FACTOR);
    int secs = static_cast<int>(std::fmod(seconds, 60.0f));
    return D2(minutes) + ":" + D2(secs);
}

// 3725 seconds give 5 seconds, 62.08 minutes wrapped to 2, and 1.03 hours, so "01:02:05".
std::string Converter::GetFormattedHHmmSS(float seconds) {
    int ss = static_cast<int>(std::fmod(seconds, 60.0f));
    float minutes = seconds * SECONDS_TO_MINUTES_FACTOR;
    int mm = static_cast<int>(std::fmod(minutes, 60.0f));
    int hh = static_cast<int>(std::fmod(minutes * SECONDS_TO_MINUTES_FACTOR, 24.0f));
    return D2(hh) + ":" + D2(mm) + ":" + D2(ss);
}

std::string Converter::GetThousandsFormatted(int32_t number) {
    if (number == 0) return "";
    // Widened to 64 bits so that the lowest int32 value can be negated.
    int64_t v = number;
    bool negative = v < 0;
    std::string digits = std::to_string(negative ? -v : v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in where a multiple of three digits remains: 1234567 becomes "1 234 567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace game
