// Scripts drive the real game through its input queue and end with a clear failure when an
// element never comes.
#include "src/app/input_script.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/json.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/platform/data_folder.hpp"
#include "src/app/boot.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Each test gets its own scratch folder and engine; script text goes through a real file there
// because Load takes a path.
class InputScriptTest : public testsupport::ScratchFolderTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the path is returned. Writing the same name again replaces the file.
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        std::ofstream(path) << text;
        return path.string();
    }
    // Creates the script before the game boots, so it already exists when the first frame runs.
    game::InputScript* Start(const std::string& steps) {
        game::InputScript* script =
            game::InputScript::Create(game::InputScript::Load(Write("script.json", steps)), nullptr);
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        return script;
    }
    bool RunToQuit(int maxFrames = 6000) {
        return h.RunUntil([&] { return h.engine().quitRequested(); }, maxFrames);
    }

    engine::TestHarness h;
};

// The tree path is spliced unescaped into the JSON, so it must hold no quotes or backslashes. The
// click on "Nowhere" after the quit would fail the script if it ran, so an unfailed script also
// shows that quit ends the steps.
TEST_F(InputScriptTest, ClicksThroughConsentAndWritesTheUiTree) {
    const std::string tree = (dir / "tree.json").string();
    game::InputScript* script =
        Start(R"([{"waitFor": "Yes"}, {"click": "Yes"}, {"waitFor": "GoToLevelSelection"},
                                          {"uiTree": ")" +
              tree + R"("}, {"quit": true}, {"click": "Nowhere"}])");
    ASSERT_TRUE(RunToQuit());
    EXPECT_FALSE(script->failed()) << script->failureMessage();
    const engine::JsonFile file(tree);
    const engine::Json& doc = file.doc();
    EXPECT_EQ(doc["window"], engine::Json::array({1080, 1920}));
    // Without this flag the checks in the loop would pass unnoticed if the button were missing
    // from the tree.
    bool found = false;
    for (const auto& e : doc["elements"])
        if (e["name"] == "GoToLevelSelection") {
            found = true;
            EXPECT_EQ(e["kind"], "button");
            EXPECT_EQ(e["text"], "Levels");
            EXPECT_TRUE(e["interactable"].get<bool>());
            const auto& r = e["rect"];
            // 960 is half the window's 1920 height: a button in the lower half has a top above 960
            // only when y grows downwards.
            EXPECT_GT(r[1].get<float>(), 960.0f) << "rectangles are measured from the top of the window";
        }
    EXPECT_TRUE(found);
}

TEST_F(InputScriptTest, AnElementThatNeverComesOrIsNotThereEndsTheRunWithAMessage) {
    struct Case {
        const char* steps;
        const char* message;
    };
    for (const Case& c : {Case{R"([{"waitFor": "Nowhere"}])", "no visible element 'Nowhere' within 30 s"},
                          Case{R"([{"click": "Nowhere"}])", "no visible element 'Nowhere' to click"}}) {
        SCOPED_TRACE(c.steps);
        // A fresh engine for each case, so a quit requested by one script cannot end the next
        // one's run at once.
        engine::TestHarness run;
        game::InputScript* script =
            game::InputScript::Create(game::InputScript::Load(Write("s.json", c.steps)), nullptr);
        game::RegisterScenes(run.engine());
        game::BootGame(run.engine());
        // At 60 frames a second this allows 40 s, enough for the 30 s wait to expire first.
        ASSERT_TRUE(run.RunUntil([&] { return run.engine().quitRequested(); }, 60 * 40));
        EXPECT_TRUE(script->failed());
        EXPECT_EQ(script->failureMessage(), c.message);
    }
}

TEST_F(InputScriptTest, MalformedScriptsAreRefusedWithTheFileAndTheStep) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    // Steps count from zero, so the bad second wait is "[1]". The last two texts are not a list of
    // steps at all, so only the file name is expected.
    for (const Case& c : {Case{R"([{"jump": 1}])", "[0]"}, Case{R"([{"wait": 1}, {"wait": -2}])", "[1]"},
                          Case{R"([{"stroke": []}])", "stroke"}, Case{R"({"wait": 1})", "script.json"},
                          Case{"[", "script.json"}}) {
        const std::string path = Write("script.json", c.text);
        try {
            game::InputScript::Load(path);
            // Reached only when Load accepts the text; an exception of another type passes the
            // catch below and fails the test too.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
