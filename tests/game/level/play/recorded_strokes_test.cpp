// Recorded strokes are outside input: a replay or a level's solution with coordinates or times no
// pointer could give is refused at load, naming the file and the field.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/json.hpp"
#include "src/level/play/level_file.hpp"

namespace {

TEST(RecordedStrokes, AbsurdValuesAreRefusedWithTheFileAndTheField) {
    struct Case {
        const char* stroke;  // one entry of "solution"
        const char* field;   // expected in the message; null: accepted
    };
    // The first two entries fix what must stay legal: a third coordinate, values up to 999 and a
    // negative start time. Where a refusal points depends on when the number fails: 1e39 can be
    // read as a double, so the whole point is named, while 1e400 can't, so the single coordinate
    // is named.
    const Case cases[] = {
        {R"({"points": [[-2, 1], [999, -999, 5]]})", nullptr},
        {R"({"startTime": -1, "points": [[0, 0]]})", nullptr},
        {R"({"points": [[-2, 1], [1e39, 0]]})", "solution[0].points[1]"},  // beyond float: infinite
        {R"({"points": [[0, 1e5]]})", "solution[0].points[0]"},
        {R"({"points": [[0, 0, -1e20]]})", "solution[0].points[0]"},
        {R"({"points": [[0, 1e400]]})", "solution[0].points[0][1]"},
        {R"({"startTime": 1e39, "points": [[0, 0]]})", "solution[0].startTime"},
        {R"({"duration": 1e39, "points": [[0, 0]]})", "solution[0].duration"},
        {R"({"duration": 0, "points": [[0, 0]]})", "solution[0].duration"},
        {R"({"duration": 1, "points": [[0, 0]], "duration": 2})", "solution[0].duration': written twice"},
    };
    // One file serves all the cases, since opening it for writing empties it; the process id keeps
    // parallel runs apart.
    const auto path =
        std::filesystem::temp_directory_path() / ("heartrail_strokes_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stroke);
        { std::ofstream(path) << R"({"solution": [)" << c.stroke << "]}"; }
        try {
            // The file holds nothing but "solution", so the strokes must load without the fields a
            // full level needs, such as its id.
            const auto strokes = game::LevelFile::LoadStrokes(path.string());
            EXPECT_EQ(nullptr, c.field) << "accepted";
            EXPECT_EQ(1u, strokes.size());
        } catch (const engine::ContentError& e) {
            // Has to be fatal: the search below would otherwise build a string from a null
            // pointer.
            ASSERT_NE(nullptr, c.field) << e.what();
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(path);
}

// With two arguments the first is just a label for messages and the second is the JSON itself, so
// no file is opened.
TEST(RecordedStrokes, TextReadsAsAFileDoesAndItsNameIsTheOneInTheMessage) {
    const auto strokes =
        game::LevelFile::LoadStrokes("pasted", R"({"solution": [{"points": [[0, 0], [1, 1]]}]})");
    ASSERT_EQ(1u, strokes.size());
    EXPECT_EQ(2u, strokes[0].points.size());
    try {
        game::LevelFile::LoadStrokes("pasted", R"({"strokes": []})");
        ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
        // Compared as a whole, which fixes the message's format: the label, the field, then the
        // fault. The absent field is reported, not the unknown key "strokes".
        EXPECT_STREQ("pasted: field 'solution': missing", e.what());
    }
}

}  // namespace
