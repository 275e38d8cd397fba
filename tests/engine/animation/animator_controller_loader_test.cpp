/*
 * Feeds animator controller JSON to the loader and checks both what it refuses and what it builds.
 * Most of the refusals start from a valid set of parameters, clips and layers, break one place,
 * and compare the resulting ContentError text with the file and field it should name. The accepted
 * document checks the built tables: bindings shared between clips, events put in time order, and
 * state names turned into indexes. The last test goes through FromFile instead, with a path that
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <string>

#include "animator_test_support.hpp"
#include "engine/core/json.hpp"

using namespace engine;
using animtest::Controller;

namespace {

// Returns the message of the ContentError, or an empty string when the document loads. An empty
// result cannot contain the expected text, so a mistake the loader accepts fails its case.
// Exceptions of other types are not caught here and fail the test themselves.
std::string LoadError(const std::string& json) {
    try {
        Controller(json);
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

// A valid base that each case breaks in one place.
std::string With(const std::string& clips, const std::string& layers,
                 const std::string& parameters =
                     R"([{"name": "GO", "type": "trigger"}, {"name": "F", "type": "float"}])") {
    // The pieces are pasted in as raw JSON, so each argument has to be a complete array.
    return R"({"parameters": )" + parameters + R"(, "clips": )" + clips + R"(, "layers": )" + layers + "}";
}

// The broken clips in the table keep the name "c" as well, so the layers below still find their
// clip and the clip's own mistake is what gets reported.
const std::string OK_CLIPS =
    R"([{"name": "c", "length": 1, "tracks": [{"property": "position.x", "keys": [[0, 1]]}]}])";
// Relies on a clip "c" and a trigger "GO", so it is only valid together with OK_CLIPS and the
// default parameters of With.
const std::string OK_LAYERS = R"([{"states": [{"name": "A", "clip": "c"}, {"name": "B"}],
  "transitions": [{"from": "A", "to": "B", "conditions": [{"trigger": "GO"}]}]}])";

TEST(AnimatorControllerLoader, RefusesAuthoringMistakesNamingFileAndField) {
    struct Case {
        std::string json;
        std::string expected;
    };
    // Expected texts are fragments of the message, and the indexes in a field path count from 0.
    // For example, keys[1][0] is the time of a track's second key: with keys [[0, 1], [0, 0.5]]
    // that time is 0 again, so it does not increase. keys[0][1] is the value of the first key,
    // such as the 1.5 that is too large for alpha.
    const Case cases[] = {
        {"{\"layers\": [", "test.json: malformed JSON"},
        {"{}", "test.json: field 'layers': missing"},
        {With(OK_CLIPS, "[]"), "field 'layers': an animator needs at least one layer"},
        {With(OK_CLIPS, R"([{"states": []}])"), "field 'layers[0].states': a layer needs at least one state"},
        {With(OK_CLIPS, R"([{"states": [{"name": "A"}, {"name": "A"}]}])"),
         "'layers[0].states[1].name': duplicate state"},
        {With(OK_CLIPS, R"([{"states": [{"name": "A", "clip": "zz"}]}])"),
         "'layers[0].states[0].clip': unknown clip 'zz'"},
        {With(OK_CLIPS, R"([{"initialState": "Q", "states": [{"name": "A"}]}])"),
         "'layers[0].initialState': unknown state 'Q'"},
        {With(OK_CLIPS,
              R"([{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}])"),
         "'layers[0].transitions[0].to': unknown state 'B'"},
        {With(OK_CLIPS, R"([{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]}])"),
         "'layers[0].transitions[0]': a transition needs conditions or an exitTime"},
        {With(
             OK_CLIPS,
             R"([{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [{"trigger": "F"}]}]}])"),
         "'layers[0].transitions[0].conditions[0].trigger': parameter 'F' is not a trigger"},
        {With(
             OK_CLIPS,
             R"([{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [{"float": "F"}]}]}])"),
         "a float condition needs 'greater' or 'less'"},
        {With(
             OK_CLIPS,
             R"([{"states": [{"name": "A"}], "transitions": [{"from": "*", "to": "A", "conditions": [{"trigger": "X"}]}]}])"),
         "unknown parameter 'X'"},
        {With(OK_CLIPS, R"([{"states": [{"name": "A", "speedParameter": "GO"}]}])"),
         "parameter 'GO' is not a float"},
        {With(OK_CLIPS, OK_LAYERS, R"([{"name": "GO", "type": "int"}])"),
         "'parameters[0].type': unknown parameter type 'int'"},
        {With(OK_CLIPS, OK_LAYERS, R"([{"name": "GO", "type": "trigger"}, {"name": "GO", "type": "float"}])"),
         "'parameters[1].name': duplicate parameter 'GO'"},
        {With(R"([{"name": "c", "length": 0}])", OK_LAYERS), "'clips[0].length': must be above 0"},
        {With(R"([{"name": "c", "length": 1}, {"name": "c", "length": 1}])", OK_LAYERS),
         "'clips[1].name': duplicate clip 'c'"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "wobble", "keys": [[0, 1]]}]}])",
              OK_LAYERS),
         "'clips[0].tracks[0].property': unknown property 'wobble'"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": []}]}])", OK_LAYERS),
         "'clips[0].tracks[0].keys': a track needs at least one key"},
        {With(
             R"([{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1], [0, 0.5]]}]}])",
             OK_LAYERS),
         "'clips[0].tracks[0].keys[1][0]': key times must increase"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [[2, 1]]}]}])",
              OK_LAYERS),
         "'clips[0].tracks[0].keys[0][0]': must lie within the clip's length"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1.5]]}]}])",
              OK_LAYERS),
         "'clips[0].tracks[0].keys[0][1]': alpha must lie in 0..1"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "sprite", "keys": [[0, 3]]}]}])",
              OK_LAYERS),
         "'clips[0].tracks[0].keys[0][1]': expected a string"},
        {With(
             R"([{"name": "c", "length": 1, "tracks": [{"property": "sprite", "interpolation": "linear", "keys": [[0, "a"]]}]}])",
             OK_LAYERS),
         "'clips[0].tracks[0].interpolation': sprite and active tracks can only step"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "position", "keys": [[0, 1]]}]}])",
              OK_LAYERS),
         "'clips[0].tracks[0].keys[0][1]': expected [x, y]"},
        {With(R"([{"name": "c", "length": 1, "tracks": [{"property": "color", "keys": [[0, [1, 2, 0]]]}]}])",
              OK_LAYERS),
         "colour components must lie in 0..1"},
        {With(
             R"([{"name": "c", "length": 1, "tracks": [{"property": "alpha", "keys": [[0, 1]]}, {"property": "alpha", "keys": [[0, 1]]}]}])",
             OK_LAYERS),
         "'clips[0].tracks[1]': a second track for the same property and path"},
        {With(R"([{"name": "c", "length": 1, "events": [{"time": 1.5, "function": "X"}]}])", OK_LAYERS),
         "'clips[0].events[0].time': must lie within the clip's length"},
        {With(R"([{"name": "c", "length": 1, "events": [{"time": 0.5}]}])", OK_LAYERS),
         "'clips[0].events[0].function': missing"},
    };
    // The checks in this loop are EXPECTs, so one wrong message does not hide the cases after it.
    for (const Case& c : cases) {
        const std::string error = LoadError(c.json);
        EXPECT_NE(error.find(c.expected), std::string::npos)
            << "expected '" << c.expected << "', got '" << error << "'";
        // A search backwards from position 0 can only match at the very start, so this is a
        // starts-with test. It holds each message to naming the file first, including the cases
        // whose expected text leaves the file out.
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << error;
    }
}

// Three tracks use only two different pairs of path and property, X scale and Y scale, so two
// bindings are enough.
TEST(AnimatorControllerLoader, SharesOneBindingPerPathAndPropertyAndSortsEvents) {
    auto c = Controller(R"({
      "clips": [
        {"name": "a", "length": 1, "tracks": [{"path": "X", "property": "scale", "keys": [[0, 1]]},
                                             {"path": "Y", "property": "scale", "keys": [[0, 1]]}],
         "events": [{"time": 0.8, "function": "Late"}, {"time": 0.1, "function": "Early", "int": 4}]},
        {"name": "b", "length": 1, "tracks": [{"path": "Y", "property": "scale", "keys": [[0, 2]]}]}
      ],
      "layers": [{"initialState": "B", "states": [{"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}]}]})");
    ASSERT_EQ(c->bindings.size(), 2u);
    // Clip "b" has Y scale as its first track and clip "a" has it as its second; both must point
    // at the same binding.
    EXPECT_EQ(c->clips[1].tracks[0].bindingIndex, c->clips[0].tracks[1].bindingIndex);
    // Written in the order 0.8, 0.1 and expected back in time order, so "Early" comes first and
    // brings its int parameter along.
    EXPECT_EQ(c->clips[0].events[0].functionName, "Early");
    EXPECT_EQ(c->clips[0].events[0].intParameter, 4);
    // "B" is the second state in the list, so its index is 1. Without the initialState field a
    // default of 0 could pass unnoticed.
    EXPECT_EQ(c->layers[0].defaultState, 1);
    // The file name used in the error messages, without its extension.
    EXPECT_EQ(c->name, "test");
}

TEST(AnimatorControllerLoader, UnreadableFileIsNamed) {
    try {
        AnimatorController::FromFile("/nonexistent/heart.json");
        // Reached only when nothing was thrown. FAIL records the failure and returns from the
        // test, so the catch below does not swallow it.
        FAIL() << "expected a ContentError";
    } catch (const ContentError& e) {
        // The whole path has to appear, not just the file name.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/heart.json: cannot be read"), std::string::npos);
    }
}

}  // namespace
