#pragma once
// Whole numbers through a small numeric pattern, as counters show them: the first run of '0',
// '#' and ',' is the number ('0' a digit always shown, '#' a digit shown when needed, a ',' inside
// the run groups thousands with ','); what comes before and after the run is copied as it stands.
// "0" → "7", "000" → "007", "#,##0" → "12,345", "x0" → "x3", "+0 ★" → "+3 ★". An empty pattern or
// one without a run gives the plain number.
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

std::string FormatNumber(std::int32_t value, std::string_view pattern);

}  // namespace game
