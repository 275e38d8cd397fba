/*
 * Turns an advert's link text into a typed link and back. Parse and ToText share the same
 * constants, so a changed prefix stays in step in both directions.
 */
#include "src/services/advert_link.hpp"

#include <charconv>

namespace game {

namespace {

constexpr const char* LEVEL_PREFIX = "level/";
constexpr const char* GRID_PREFIX = "grid/";
constexpr const char* LEADERBOARD = "leaderboard";

std::optional<int> NumberAfter(const std::string& text, const std::string& prefix) {
    if (text.rfind(prefix, 0) != 0 || text.size() == prefix.size()) return std::nullopt;
    int n = 0;
    const char* first = text.data() + prefix.size();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, n);
    // The number must use up the rest of the text and be at least 1: "level/12" gives 12, while
    // "level/12a" leaves a character over, "level/0" is too small and a number too big for int
    // sets the error.
    if (error != std::errc() || end != last || n < 1) return std::nullopt;
    return n;
}

}  // namespace

std::string AdvertLink::ToText() const {
    switch (kind) {
        case Kind::PlayLevel:
            return LEVEL_PREFIX + std::to_string(levelNumber);
        case Kind::LevelGrid:
            return GRID_PREFIX + std::to_string(levelNumber);
        case Kind::Leaderboard:
            return LEADERBOARD;
    }
    return {};
}

std::optional<AdvertLink> AdvertLink::Parse(const std::string& text) {
    if (text == LEADERBOARD) return AdvertLink{Kind::Leaderboard, 0};
    if (auto n = NumberAfter(text, LEVEL_PREFIX)) return AdvertLink{Kind::PlayLevel, *n};
    if (auto n = NumberAfter(text, GRID_PREFIX)) return AdvertLink{Kind::LevelGrid, *n};
    return std::nullopt;
}

}  // namespace game
