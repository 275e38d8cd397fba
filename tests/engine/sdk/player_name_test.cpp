// Leaderboard names: what the sign-in dialog accepts (and stores, trimmed and composed) and what
// it refuses with which message; and the nicknames it suggests, which it always accepts.
#include "engine/sdk/player_name.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/content_path.hpp"
#include "engine/sdk/nickname_words.hpp"

namespace engine {
namespace {

constexpr const char* ONLY = "Use only letters, digits and spaces.";
constexpr const char* ONE_SPACE = "Use one space between words.";
constexpr const char* SHORT = "Use at least 3 letters or digits.";
constexpr const char* LONG = "Use at most 16 letters, digits and spaces.";

TEST(PlayerNameTest, LettersOfEveryScriptDigitsAndSingleInnerSpacesFrom3To16Characters) {
    struct Case {
        const char* typed;
        const char* stored;   // when accepted
        const char* problem;  // when refused
    };
    const std::vector<Case> cases = {
        {"Sam", "Sam", nullptr},
        {"  Anna Lee  ", "Anna Lee", nullptr},    // spaces at the ends go
        {"Zo\u00EB", "Zo\u00EB", nullptr},        // Latin with a precomposed letter
        {"Zoe\u0308", "Zo\u00EB", nullptr},       // the same typed with a combining mark: composed
        {"\u0141ukasz", "\u0141ukasz", nullptr},  // Polish
        {"\u042F\u0440\u043E\u0441\u043B\u0430\u0432\u0430",
         "\u042F\u0440\u043E\u0441\u043B\u0430\u0432\u0430", nullptr},                  // Cyrillic
        {"\u03A3\u03BF\u03C6\u03AF\u03B1", "\u03A3\u03BF\u03C6\u03AF\u03B1", nullptr},  // Greek
        {"\u0645\u062D\u0645\u062F", "\u0645\u062D\u0645\u062F", nullptr},              // Arabic
        {"\u3055\u304F\u3089", "\u3055\u304F\u3089", nullptr},                          // Japanese kana
        {"\u674E\u5C0F\u9F8D", "\u674E\u5C0F\u9F8D", nullptr},                          // Chinese
        {"\u0928\u092E\u0938\u094D\u0924\u0947", "\u0928\u092E\u0938\u094D\u0924\u0947",
         nullptr},  // Devanagari: its vowel signs are marks
        {"Player 42", "Player 42", nullptr},
        {"007", "007", nullptr},
        {"\u0661\u0662\u0663", "\u0661\u0662\u0663", nullptr},  // Arabic-Indic digits
        {"SunnyOtter424242", "SunnyOtter424242", nullptr},      // 16
        {"\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F",
         "\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F\u042F",
         nullptr},  // 16 characters in 32 bytes

        {"", nullptr, SHORT},
        {"   ", nullptr, SHORT},
        {"Al", nullptr, SHORT},
        {"  Al  ", nullptr, SHORT},
        {"SunnyOtter4242424", nullptr, LONG},  // 17
        {"Anna  Lee", nullptr, ONE_SPACE},
        {"Sam!", nullptr, ONLY},
        {"sam_01", nullptr, ONLY},
        {"Sam\U0001F600", nullptr, ONLY},                               // emoji
        {"\U0001F468\u200D\U0001F469\u200D\U0001F467", nullptr, ONLY},  // a joined emoji
        {"\u2764Sam", nullptr, ONLY},                                   // a symbol
        {"\u0301Sam", nullptr, ONLY},                                   // a mark with no letter before it
        {"12\u0301", nullptr, ONLY},                                    // a mark on a digit
        {"Sam\tLee", nullptr, ONLY},
        {"Ann\u00A0Lee", nullptr, ONLY},  // only the plain space joins words
        {"Tom\u200BCat", nullptr, ONLY},  // nor an invisible one
        {"Bob\xFF", nullptr, ONLY},       // not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const PlayerNameCheck check = PlayerName::Check(c.typed);
        if (c.stored) {
            EXPECT_TRUE(check.accepted()) << check.problem;
            EXPECT_EQ(check.name, c.stored);
        } else {
            EXPECT_FALSE(check.accepted());
            EXPECT_EQ(check.problem, c.problem);
            EXPECT_EQ(check.name, "");
        }
    }
    const PlayerNameCheck nul = PlayerName::Check(std::string("Bob\0by", 6));
    EXPECT_EQ(nul.problem, ONLY) << "a NUL inside the text";
}

TEST(NicknameWordsTest, SuggestionsFromTheShippedListAreNamesTheDialogAccepts) {
    const NicknameWords words = NicknameWords::Load(ContentPath("names/nickname_words.txt"));
    ASSERT_GE(words.describing().size(), 10u);
    ASSERT_GE(words.things().size(), 10u);
    std::vector<std::string> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const std::string name = words.Suggest(seed);
        SCOPED_TRACE(name);
        EXPECT_TRUE(PlayerName::Check(name).accepted());
        EXPECT_EQ(PlayerName::Check(name).name, name);
        ASSERT_GE(name.size(), 2u);
        EXPECT_TRUE(isdigit(name[name.size() - 1]) && isdigit(name[name.size() - 2]));
        EXPECT_EQ(words.Suggest(seed), name);
        seen.push_back(name);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 250);
}

TEST(NicknameWordsTest, WordsThatWouldMakeARefusedNameAreLeftOut) {
    const NicknameWords words = NicknameWords::Parse(
        "# comment\n[describing]\nSunny  # kind\nHi5\nTwo words\nBrilliant\n\xF0\x9F\x98\x80\n"
        "[things]\n Otter \nDog!\n\xC3\x89lan\n");
    EXPECT_EQ(words.describing(), std::vector<std::string>{"Sunny"});
    EXPECT_EQ(words.things(), (std::vector<std::string>{"Otter", "\xC3\x89lan"}));
    const std::string fallback = NicknameWords::Parse("[describing]\nSunny\n").Suggest(7);
    EXPECT_EQ(fallback.rfind(NicknameWords::FALLBACK, 0), 0u);
    EXPECT_TRUE(PlayerName::Check(fallback).accepted());
}

}  // namespace
}  // namespace engine
