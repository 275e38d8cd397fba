/*
 * Turns level JSON into LevelFile values and folders of it into a LevelCatalogue, checking both
 * what is accepted and how bad input is refused. The parsing tests share one small valid level
 * text and swap a fragment of it, so a refusal can be traced to that change. The catalogue tests
 * write such texts into a temporary folder, load the folder and then remove it. Bad input must
 * surface as engine::ContentError, and the tables of bad cases search its message for what a level
 * author needs to find the fault.
 */
#include "src/level/play/level_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/content_path.hpp"
#include "engine/core/json.hpp"
#include "src/level/play/level_catalogue.hpp"

using namespace game;

namespace {

// With looks for fragments of this text verbatim, so its spacing and the spelling of its numbers
// matter to the tests below. It gives no alpha for color01, no z for the hazard's size and no
// duration for the solution stroke, which lets the first test see the defaults.
const char* MINIMAL = R"({
  "id": "level_x",
  "colors": {"color01": [1, 0.5, 0.5], "color02": [0.5, 0.5, 1, 1]},
  "bounds": {"left": -3, "right": 3, "bottom": -6, "top": 5},
  "src": {"position": [-2, 2]},
  "dst": {"position": [2, -3], "facingRight": false},
  "goodHeart": {"position": [-1.6, 2.4], "throwDirection": [1, 0.5]},
  "stars": [[0, 1], [1, 0]],
  "hazards": [{"center": [0, -5], "size": [6, 0.5]}],
  "solution": [{"startTime": 0.2, "points": [[-2, 1], [2, -2]]}]
})";

// Replaces the first occurrence alone, so a fragment that appears more than once, such as
// "position", needs enough text around it to hit the intended one. EXPECT is used because ASSERT
// needs a void function; when nothing matches, replace gets npos and throws std::out_of_range, so
// the test still fails.
std::string With(const std::string& from, const std::string& to) {
    std::string s = MINIMAL;
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

TEST(LevelFileTest, ReadsAMinimalLevelWithDefaults) {
    LevelFile l = LevelFile::Parse("mini.json", MINIMAL);
    EXPECT_EQ(l.id, "level_x");
    // Three numbers make an opaque colour: the missing alpha reads as 1.
    EXPECT_EQ(l.colors.color01, (Color{1, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(l.dst.facingRight);
    EXPECT_EQ(l.stars.size(), 2u);
    EXPECT_FALSE(l.badCharacter.has_value());
    EXPECT_EQ(l.hazards[0].size, (Vector3{6, 0.5f, 0}));
    ASSERT_EQ(l.solution.size(), 1u);
    // The stroke in the text has no duration, so this is the default.
    EXPECT_FLOAT_EQ(l.solution[0].duration, 0.5f);
}

TEST(LevelFileTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::string from, to, expected;
    };
    // A fault between two fields is reported at one of them: left 4 against right 3 names
    // bounds.right, and a badCharacter alone names the absent badHeart. The huge bounds fail
    // differently: 1e400 does not fit a double, while 1e39 does but exceeds the largest float,
    // about 3.4e38. In the rail with a gap, the step from 0 to 0.1 passes and the one from 0.1 to
    // 1 is 0.9 long, so the index names point 2, where the long step ends.
    const Case cases[] = {
        {R"("id": "level_x",)", "", "field 'id': missing"},
        {R"("left": -3)", R"("left": 4)", "field 'bounds.right'"},
        {R"([1, 0.5, 0.5])", "[2, 0, 0]", "field 'colors.color01'"},
        {R"("size": [6, 0.5])", R"("size": [0, 0.5])", "field 'hazards[0].size'"},
        {R"("throwDirection": [1, 0.5])", R"("throwDirection": [0, 0])", "goodHeart.throwDirection"},
        {R"("stars": [[0, 1], [1, 0]])", R"("stars": [[0, 1], [1, 0], [1, 1], [2, 2]])", "field 'stars'"},
        {R"("startTime": 0.2)", R"("startTime": "soon")", "solution[0].startTime"},
        {R"("src": {"position": [-2, 2]},)",
         R"("src": {"position": [-2, 2]}, "badCharacter": {"position": [0, 0]},)", "field 'badHeart'"},
        {R"("stars")", R"("stars" [)", "malformed JSON"},
        {R"("left": -3)", R"("left": -1e400)", "field 'bounds.left': number out of range"},
        {R"("left": -3)", R"("left": -1e39)", "field 'bounds.left': number out of range"},
        {R"([-1.6, 2.4])", R"([-1.6, 1e400])", "field 'goodHeart.position[1]': number out of range"},
        // A misspelt key would silently leave its piece out of the level.
        {R"("hazards")", R"("hazrds")", "field 'hazrds': unknown key"},
        {R"("size": [6, 0.5])", R"("size": [6, 0.5], "colour": "red")",
         "field 'hazards[0].colour': unknown key"},
        {R"("throwDirection": [1, 0.5])", R"("throwDirection": [1, 0.5], "fixposition": true)",
         "field 'goodHeart.fixposition': unknown key"},
        {R"("startTime": 0.2)", R"("startTime": 0.2, "length": 1)", "solution[0].length"},
        {R"("stars":)", R"("preDrawnRails": [{"points": [[0, 0], [0.1, 0]], "fade": false}], "stars":)",
         "field 'preDrawnRails[0].fade': unknown key"},
        // Pre-drawn rails get no gap filling: they are authored at drawn density.
        {R"("stars":)", R"("preDrawnRails": [[[0, 0], [0.1, 0], [1, 0]]], "stars":)",
         "field 'preDrawnRails[0][2]': more than 0.15 units"},
        {R"("stars":)", R"("preDrawnRails": [{"points": [[0, 0], [0.1, 0]], "width": 0}], "stars":)",
         "preDrawnRails[0].width"},
        {R"("id": "level_x",)", R"("id": "level_x", "tip": 3,)", "field 'tip'"},
    };
    for (const Case& c : cases) {
        // An accepted case is recorded without stopping the loop, so one run lists the other
        // failing cases too. An exception of another type is not caught here and ends the test as
        // a failure.
        try {
            LevelFile::Parse("broken.json", With(c.from, c.to));
            ADD_FAILURE() << "accepted: " << c.to;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(LevelFileTest, ReadsPreDrawnRailsInBothFormsAndTheHeartsFixPosition) {
    // The replacement ends with the "stars" key it took the place of, so the rest of the text
    // stays valid. The first rail is a bare list of points and takes the defaults, gameplayLine
    // true and width 0.09; the second is an object that sets both.
    LevelFile l = LevelFile::Parse("rails.json", With(R"("stars":)", R"("preDrawnRails": [[[0, 0], [0.1, 0]],
                                {"points": [[0, 1], [0.1, 1], [0.2, 1]], "gameplayLine": false, "width": 0.12}],
             "badCharacter": {"position": [2, 2]},
             "badHeart": {"position": [1.6, 2.4], "fixPosition": true},
             "stars":)"));
    ASSERT_EQ(l.preDrawnRails.size(), 2u);
    EXPECT_EQ(l.preDrawnRails[0].points.size(), 2u);
    EXPECT_TRUE(l.preDrawnRails[0].gameplayLine);
    EXPECT_FLOAT_EQ(l.preDrawnRails[0].width, 0.09f);
    EXPECT_EQ(l.preDrawnRails[1].points.size(), 3u);
    EXPECT_FALSE(l.preDrawnRails[1].gameplayLine);
    EXPECT_FLOAT_EQ(l.preDrawnRails[1].width, 0.12f);
    EXPECT_FALSE(l.goodHeart.fixPosition);
    ASSERT_TRUE(l.badHeart.has_value());
    EXPECT_TRUE(l.badHeart->fixPosition);
}

TEST(LevelCatalogueTest, NumbersLevelsInFileOrderCarriesTipsAndThumbnailsAndRefusesDuplicateIds) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("heartrail_levels_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load reads it.
    auto write = [&](const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; };
    // Level 2 is written before level 1, so the numbering has to come from the names, not from the
    // order of writing.
    write("level_02.json",
          With(R"("id": "level_x")", R"("id": "second", "thumbnail": "hand_drawn", "tip": "Mind the gap.")"));
    write("level_01.json", MINIMAL);
    write("notes.txt", "not a level");
    LevelCatalogue c = LevelCatalogue::Load(dir.string());
    ASSERT_EQ(c.database().count(), 2);
    EXPECT_EQ(c.database().GetLevelByNumber(2).id, "second");
    EXPECT_EQ(c.database().GetLevelByNumber(2).sceneIndex, LevelCatalogue::FIRST_LEVEL_SCENE_INDEX + 1);
    // Without a thumbnail of its own a level shows its rendered picture, named by its number.
    EXPECT_EQ(c.database().GetLevelByNumber(1).spThumbnail, "thumb_level_01");
    EXPECT_EQ(c.database().GetLevelByNumber(2).spThumbnail, "hand_drawn");
    EXPECT_EQ(c.database().GetLevelByNumber(1).tip, "");
    EXPECT_EQ(c.database().GetLevelByNumber(2).tip, "Mind the gap.");
    // Number 3 follows without a gap, so the reason left for a refusal is the id level_x, which
    // level_01.json already uses.
    write("level_03.json", MINIMAL);
    EXPECT_THROW(LevelCatalogue::Load(dir.string()), engine::ContentError);
    fs::remove_all(dir);
}

TEST(LevelCatalogueTest, RefusesASetThatIsNotNumberedFromOneWithoutGaps) {
    namespace fs = std::filesystem;
    struct Case {
        std::vector<std::string> files;
        std::string expected;  // empty: accepted
    };
    // Leading zeros don't count: level_1 and level_01 are the same number, so the first set is
    // accepted and the sixth clashes. A trailing slash marks a name that is created as a folder.
    const Case cases[] = {
        {{"level_1.json", "level_02.json"}, ""},
        {{"level_01.json", "level_03.json"}, "level_03.json: is level 3 but there is no level 2"},
        {{"level_02.json"}, "level_02.json: is level 2 but there is no level 1"},
        {{"level_00.json", "level_01.json"}, "level_00.json: not a level file name"},
        {{"level_01.json", "level_two.json"}, "level_two.json: not a level file name"},
        {{"level_01.json", "level_1.json"}, "level 1 is also"},
        // Unreadable, not missing: named itself rather than the level after it.
        {{"level_01.json", "level_02.json/", "level_03.json"}, "level_02.json: cannot be read (a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.back());
        fs::path dir = fs::temp_directory_path() / ("heartrail_level_set_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Gives the files the ids l1, l2 and so on, so a repeated id can't be what refuses a set.
        int n = 0;
        for (const auto& name : c.files)
            if (name.back() == '/')
                fs::create_directory(dir / name.substr(0, name.size() - 1));
            else
                std::ofstream(dir / name)
                    << With(R"("id": "level_x")", R"("id": "l)" + std::to_string(++n) + "\"");
        try {
            LevelCatalogue cat = LevelCatalogue::Load(dir.string());
            EXPECT_TRUE(c.expected.empty()) << "accepted";
            EXPECT_EQ(cat.database().count(), static_cast<int>(c.files.size()));
        } catch (const engine::ContentError& e) {
            // Searching for an empty string succeeds in any message, so a valid set that gets
            // refused is caught by the second check instead.
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_FALSE(c.expected.empty()) << e.what();
        }
        fs::remove_all(dir);
    }
}

}  // namespace
