/*
 * Turns a sectioned word list into two vectors and draws names from them. Load reads the file and
 * hands its text to Parse, which drops unusable words as it goes, so Suggest can join what is left
 * without checking again. When either vector is empty, Suggest uses the fallback word with the
 * digits.
 */
#include "engine/sdk/nickname_words.hpp"

#include <cstdio>
#include <random>
#include <sstream>

#include "engine/platform/files.hpp"
#include "engine/sdk/player_name.hpp"

namespace engine {

namespace {

constexpr size_t MAX_FILE_BYTES = 64u << 10;

std::string Trimmed(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Letters only (a name the dialog takes, without spaces or digits) and short enough that two
// words and two digits fit a name.
bool UsableWord(const std::string& word) {
    // PlayerName::Check accepts digits and inner spaces, so they are refused here first.
    if (word.find_first_of(" 0123456789") != std::string::npos) return false;
    // The two digits keep a short word from failing the three character minimum: "Ox" is tested as
    // "Ox00".
    const PlayerNameCheck check = PlayerName::Check(word + "00");
    if (!check.accepted()) return false;
    size_t characters = 0;
    // Skips UTF-8 continuation bytes, so a two byte letter counts as one character.
    for (unsigned char c : word) characters += (c & 0xC0) != 0x80;
    return characters <= static_cast<size_t>(NicknameWords::MAX_WORD);
}

}  // namespace

NicknameWords NicknameWords::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (Files::Read(path, bytes, MAX_FILE_BYTES) != Files::ReadStatus::Ok) return {};
    return Parse(std::string(bytes.begin(), bytes.end()));
}

NicknameWords NicknameWords::Parse(const std::string& text) {
    NicknameWords words;
    // Null until the first heading, so words above it are dropped.
    std::vector<std::string>* section = nullptr;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and the whole line is kept; "Sunny # warm" becomes
        // "Sunny".
        line = Trimmed(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        if (line == "[describing]") {
            section = &words.describing_;
        } else if (line == "[things]") {
            section = &words.things_;
        } else if (section && UsableWord(line)) {
            section->push_back(line);
        }
    }
    return words;
}

std::string NicknameWords::Suggest(uint32_t seed) const {
    std::mt19937 random(seed);
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02d", std::uniform_int_distribution<int>(0, 99)(random));
    if (describing_.empty() || things_.empty()) return FALLBACK + std::string(digits);
    const auto pick = [&random](const std::vector<std::string>& list) {
        return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
    };
    // Drawn in a statement of its own: the operands of + may be evaluated in either order, and
    // both draws advance the same generator.
    const std::string first = pick(describing_);
    return first + pick(things_) + digits;
}

}  // namespace engine
