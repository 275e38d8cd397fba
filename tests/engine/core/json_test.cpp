/*
 * Feeds small JSON texts through JsonFile and JsonField and checks that a number too large for the
 * requested type raises a ContentError naming the file and the field path.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(JsonFieldTest, NumbersOutOfRangeAreRefusedWithFileAndField) {
    struct Case {
        const char* text;
        const char* expected;  // empty: read as a number
    };
    // 1e39 fits a double but exceeds the largest float, about 3.4e38; 2147483648 and -2147483649
    // each lie one step outside a 32-bit int.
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
            // Searching for an empty string succeeds at position 0, so this check passes for a row
            // that expects no error; the next one is what fails when a valid number is refused.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_STRNE(c.expected, "") << e.what();
        }
    }
}

}  // namespace
