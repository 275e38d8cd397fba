/*
 * Splits the pattern into prefix, run and suffix, builds the digits from the absolute value, then
 * joins the parts.
 */
#include "src/animation/number_format.hpp"

#include <cstdlib>

namespace game {

namespace {
bool InRun(char c) {
    return c == '0' || c == '#' || c == ',';
}
}  // namespace

std::string FormatNumber(std::int32_t value, std::string_view pattern) {
    const size_t begin = pattern.find_first_of("0#");
    size_t end = begin;
    while (end < pattern.size() && InRun(pattern[end])) ++end;
    const std::string_view run =
        begin == std::string_view::npos ? std::string_view{} : pattern.substr(begin, end - begin);

    size_t minDigits = 1;
    if (!run.empty()) {
        minDigits = 0;
        for (char c : run) minDigits += c == '0' ? 1 : 0;
    }
    const bool grouped = run.find(',') != std::string_view::npos;

    // Widened first because the absolute value of the lowest 32-bit integer does not fit in 32
    // bits.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    // Padding comes before grouping, so 7 through "0,000" becomes "0007" and then "0,007".
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    if (minDigits == 0 && digits == "0") digits.clear();  // "#" shows nothing for zero
    // Works from the right: 1234567 becomes 1234,567 and then 1,234,567.
    if (grouped)
        for (size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, 1, ',');

    std::string out;
    if (!run.empty()) out.append(pattern.substr(0, begin));
    // The sign follows the prefix: -3 through "x0" gives "x-3".
    if (value < 0) out.push_back('-');
    out += digits;
    if (!run.empty()) out.append(pattern.substr(end));
    return out;
}

}  // namespace game
