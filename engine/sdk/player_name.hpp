#pragma once
// What a leaderboard name may be: 3 to 16 characters (code points, once composed) of letters of
// any script, decimal digits and single spaces between them; a combining mark counts as part of
// the letter before it (scripts such as Devanagari need them). Spaces at the ends are dropped.
// Anything else (punctuation, symbols, emoji, control characters, broken text) is refused with a
// message the dialog shows.
#include <string>

namespace engine {

struct PlayerNameCheck {
    std::string name;     // trimmed and composed (NFC); empty when refused
    std::string problem;  // empty when accepted
    bool accepted() const { return problem.empty(); }
};

class PlayerName {
public:
    static constexpr int MIN_CHARACTERS = 3;
    static constexpr int MAX_CHARACTERS = 16;

    static PlayerNameCheck Check(const std::string& typed);
};

}  // namespace engine
