/*
 * Units for a timer's duration, with each numeric value written out.
 */
#pragma once
#include <cstdint>

namespace game {

enum class TimeUnit : int32_t { DAYS = 0, HOURS = 1, MINUTES = 2, SECONDS = 3 };

}  // namespace game
