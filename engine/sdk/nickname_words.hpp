#pragma once
// Suggested leaderboard names: a describing word, a thing and two digits ("SunnyOtter42"), from a
// word list the game ships. The file has a "[describing]" and a "[things]" section, one word a
// line ('#' starts a comment); a word that is not letters only or is longer than MAX_WORD
// characters is left out, so every suggestion is a name the dialog accepts.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class NicknameWords {
public:
    static constexpr int MAX_WORD = 7;
    static constexpr const char* FALLBACK = "Player";  // when the list has no pair of words

    // A missing or unreadable file gives an empty list.
    static NicknameWords Load(const std::string& path);
    static NicknameWords Parse(const std::string& text);

    // Different `seed`s give different names, the same seed the same one.
    std::string Suggest(uint32_t seed) const;

    const std::vector<std::string>& describing() const { return describing_; }
    const std::vector<std::string>& things() const { return things_; }

private:
    std::vector<std::string> describing_;
    std::vector<std::string> things_;
};

}  // namespace engine
