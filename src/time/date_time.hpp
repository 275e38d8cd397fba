/*
 * Holds one signed tick count and does date arithmetic on it in constexpr functions, so results
 * can be checked at compile time. FromDate turns a calendar date into ticks through DaysBefore,
 * the Add functions return a new value and leave the old one alone, and SecondsSince gives the
 * distance between two.
 */
#pragma once
// A UTC date-time as ticks of 100 ns since 0001-01-01 00:00:00; tick 0 is the minimum date-time,
// which stands for "none".
#include <cstdint>

namespace game {

struct DateTime {
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    int64_t ticks = 0;

    static constexpr DateTime MinValue() { return {}; }
    // Proleptic Gregorian calendar, as the ticks count.
    static constexpr DateTime FromDate(int year, int month, int day) {
        return {DaysBefore(year, month, day) * TICKS_PER_DAY};
    }
    constexpr DateTime AddMilliseconds(uint64_t ms) const {
        return {ticks + static_cast<int64_t>(ms) * TICKS_PER_MILLISECOND};
    }
    constexpr DateTime AddSeconds(double seconds) const {
        // The product is cut toward zero to a whole tick; negative seconds move back in time.
        return {ticks + static_cast<int64_t>(seconds * TICKS_PER_SECOND)};
    }
    // (this - earlier) in seconds.
    constexpr double SecondsSince(DateTime earlier) const {
        // Negative when earlier is in fact the later of the two.
        return static_cast<double>(ticks - earlier.ticks) / TICKS_PER_SECOND;
    }
    constexpr bool operator>(DateTime o) const { return ticks > o.ticks; }
    constexpr bool operator==(const DateTime&) const = default;

private:
    static constexpr int64_t DaysBefore(int year, int month, int day) {
        const int64_t y = year - 1;
        // Days in the whole years before this one: for 1970, y is 1969 and 718685 + 492 - 19 + 4 =
        // 719162.
        int64_t days = y * 365 + y / 4 - y / 100 + y / 400;
        constexpr int CUMULATIVE[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        // month indexes the table, so it must be 1 to 12.
        days += CUMULATIVE[month - 1] + day - 1;
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        // The table describes a common year: 2024-03-01 has 59 + 1 days before it in its year.
        if (leap && month > 2) ++days;
        return days;
    }
};

static_assert(DateTime::FromDate(1970, 1, 1).ticks == 621'355'968'000'000'000);

}  // namespace game
