/*
 * Feeds faulty JSON to JsonFile and checks that the ContentError names the source and, for a bad
 * field, its full path. The range and repeated-key tests run tables in which an empty expected
 * text means the input must be accepted. Repeated keys and oversized input must be refused by the
 * constructor alone, while the range test also reads the fields as Float or Int. The size limit is
 * checked for text passed in and for a file on disk.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

TEST(JsonFieldTest, NumbersOutOfRangeAreRefusedWithFileAndField) {
    struct Case {
        const char* text;
        const char* expected;  // empty: read as a number
    };
    // 1e400 is beyond a double, while 1e39 fits a double but not a float, whose largest value is
    // about 3.4e38. The integers lie one above and one below the 32-bit range, and the last is the
    // largest unsigned 64-bit value.
    const Case cases[] = {
        {R"({"a": {"f": 1.5, "i": 7}})", ""},
        {R"({"a": {"f": 1e400, "i": 7}})", "cfg.json: field 'a.f': number out of range"},
        {R"({"a": {"f": -1e400, "i": 7}})", "cfg.json: field 'a.f': number out of range"},
        {R"({"a": {"f": 1e39, "i": 7}})", "cfg.json: field 'a.f': number out of range"},
        {R"({"a": {"f": 1, "i": 2147483648}})", "cfg.json: field 'a.i': number out of range"},
        {R"({"a": {"f": 1, "i": -2147483649}})", "cfg.json: field 'a.i': number out of range"},
        {R"({"a": {"f": 1, "i": 18446744073709551615}})", "cfg.json: field 'a.i': number out of range"},
        {R"({"list": [[0, 1], [2, 1e999]]})", "cfg.json: field 'list[1][1]': number out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonFile file("cfg.json", c.text);
            JsonField root = file.root();
            if (root.Has("list")) {
                (void)root["list"][1][1].Float();
            } else {
                (void)root["a"]["f"].Float();
                (void)root["a"]["i"].Int();
            }
            EXPECT_STREQ(c.expected, "") << "accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // Needed beside the search above, because an empty expected text is found in every
            // message and a refused valid case would pass.
            EXPECT_STRNE(c.expected, "") << e.what();
        }
    }
}

TEST(JsonFileTest, AKeyWrittenTwiceInOneObjectIsRefusedNamingTheFileAndTheKey) {
    struct Case {
        const char* text;
        const char* expected;  // empty: accepted
    };
    // Equal values do not excuse a repeated key. In the last case the number is out of range too,
    // and the repeated key must be the fault reported.
    const Case cases[] = {
        {R"({"a": 1, "b": {"a": 2}, "c": [{"a": 1}, {"a": 2}]})", ""},  // same key in other objects
        {R"({"a": 1, "a": 1})", "level.json: field 'a': written twice in one object"},
        {R"({"p": {"x": 1, "y": 2, "x": 3}})", "level.json: field 'p.x': written twice in one object"},
        {R"({"list": [{"k": 0}, {"k": 1, "k": 2}]})",
         "level.json: field 'list[1].k': written twice in one object"},
        {R"({"a": 1, "a": 1e400})", "level.json: field 'a': written twice in one object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonFile file("level.json", c.text);
            EXPECT_STREQ(c.expected, "") << "accepted";
        } catch (const ContentError& e) {
            EXPECT_STREQ(e.what(), c.expected);
        }
    }
}

TEST(JsonFileTest, TextOrAFileOverTheLimitIsRefusedNamingIt) {
    // Valid JSON, an empty array padded with spaces and two bytes over the limit, so size is the
    // only ground for refusal.
    std::string big = "[" + std::string(JsonFile::MAX_BYTES, ' ') + "]";
    const std::string refusal = ": larger than the 1048576 bytes a content or replay file may have";
    EXPECT_THROW(
        {
            try {
                JsonFile("replay.json", big);
            } catch (const ContentError& e) {
                EXPECT_EQ(e.what(), "replay.json" + refusal);
                // Rethrown so that EXPECT_THROW notices if the text is accepted; the inner catch
                // alone would pass silently.
                throw;
            }
        },
        ContentError);
    const std::string path = (std::filesystem::temp_directory_path() / "json_limit_test.json").string();
    std::ofstream(path) << big;
    try {
        JsonFile file(path);
        ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.what(), path + refusal);
    }
    big.resize(JsonFile::MAX_BYTES - 1);  // at the limit: read
    big.back() = ']';
    std::ofstream(path, std::ios::trunc) << big;
    EXPECT_NO_THROW(JsonFile file(path));
    std::filesystem::remove(path);
}

}  // namespace
