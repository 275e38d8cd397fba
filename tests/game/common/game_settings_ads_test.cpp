// The advert settings are checked when the settings are read: a malformed one names its field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/json.hpp"
#include "src/common/game_settings.hpp"

namespace {

std::string Settings(const std::string& ads) {
    // Everything but the advert block is fixed, so a refusal can be put down to the argument. That
    // argument is pasted in as it is and must be a complete JSON value.
    return R"({"ntp": {"servers": ["127.0.0.1"]}, "ads": )" + ads +
           R"(, "leaderboard": {"starsLeaderboardId": "x"},
              "policy": {"privacyPolicyUrl": "policy/privacy.html", "termsUrl": "policy/terms.html"}})";
}

game::GameSettings Load(const std::string& text) {
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("heartrail_settings_" + std::to_string(::getpid()) + ".json"))
                                 .string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(path) << text;
    // Removes the file through a destructor because Load throws for malformed settings, and a
    // plain call after it would then be skipped.
    struct Remove {
        std::string path;
        ~Remove() { std::filesystem::remove(path); }
    } remove{path};
    return game::GameSettings::Load(path);
}

TEST(AdsSettings, TheShippedValuesAndAScriptedProvider) {
    const game::GameSettings shipped = game::GameSettings::Get();
    EXPECT_EQ(shipped.interstitialIntervalSeconds, 180);
    EXPECT_EQ(shipped.adsProvider.fillRate, 1);
    EXPECT_EQ(shipped.adsProvider.failure, engine::AdsProviderSettings::Failure::None);
    EXPECT_TRUE(shipped.adsProvider.refetchAfterShow);

    // Each value differs from the shipped one where both are checked, such as 30 against 180
    // seconds, so a setting that was ignored would show. A fill rate of 0.5 is exact in binary, so
    // plain equality works.
    const game::GameSettings s = Load(Settings(R"({"publisherId": "0123456789abcdef0123456789abcdef",
        "interstitialIntervalSeconds": 30,
        "provider": {"fillRate": 0.5, "fetchDelaySeconds": 0, "failure": "neverAnswers", "seed": 7}})"));
    EXPECT_EQ(s.interstitialIntervalSeconds, 30);
    EXPECT_EQ(s.adsProvider.fillRate, 0.5f);
    EXPECT_EQ(s.adsProvider.fetchDelaySeconds, 0);
    EXPECT_EQ(s.adsProvider.failure, engine::AdsProviderSettings::Failure::NeverAnswers);
    EXPECT_EQ(s.adsProvider.seed, 7u);
}

// The first three cases break the publisher id by length, by upper case and by a final letter that
// is not hexadecimal. The later ones use a well-formed id so that the check reaches the field they
// are about.
TEST(AdsSettings, MalformedValuesAreRefusedNamingTheirField) {
    struct Case {
        const char* ads;
        const char* field;
    };
    for (
        const Case& c : {
            Case{R"({"publisherId": "115722"})", "publisherId"},
            Case{R"({"publisherId": "0123456789ABCDEF0123456789ABCDEF"})", "publisherId"},
            Case{R"({"publisherId": "0123456789abcdef0123456789abcdeg"})", "publisherId"},
            Case{R"({"publisherId": "0123456789abcdef0123456789abcdef", "interstitialIntervalSeconds": -1})",
                 "interstitialIntervalSeconds"},
            Case{R"({"publisherId": "0123456789abcdef0123456789abcdef", "provider": {"fillRate": 2}})",
                 "fillRate"},
            Case{
                R"({"publisherId": "0123456789abcdef0123456789abcdef", "provider": {"failure": "sometimes"}})",
                "failure"},
        }) {
        SCOPED_TRACE(c.ads);
        try {
            Load(Settings(c.ads));
            // Reached only when Load returned normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& e) {
            // The message has to contain the field's name, so being refused for some other reason
            // does not pass.
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

}  // namespace
