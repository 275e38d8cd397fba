#pragma once
// Drives the game from a JSON list of steps, each run after the previous one, through the same
// input queue as the mouse (see the README for the step kinds and the element names). Lives on a
// persistent object for the whole run; main reads `failed()` to choose the exit code.
//
// - Scripts (`src/app/input_script.*`): `--input-script` runs JSON steps through the engine's input
//   queue, as the mouse; `engine/ui/ui_tree` lists what is visible (an object with a graphic on a
//   shown canvas, inside the screen, group alpha above 0) by object name, and whether a click at
//   its centre would reach it (the event system's own raycast). `--ui-tree` writes that list in
//   window pixels. Element names are fixed API (README). Tests use the same through
//   `tests/e2e/ui_driver.hpp`; `tests/e2e/window_flow_test.py` runs the whole loop in a real window
//   under its own Xvfb with xdotool's X pointer and keys.
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {
class RenderSystem;
}

namespace game {

class SolutionPlayer;

struct ScriptStep {
    enum class Kind { Wait, WaitFor, Click, Back, Stroke, Solution, Screenshot, UiTree, Quit } kind;
    float seconds = 0;                    // wait; stroke duration
    std::string text;                     // element name or file
    std::vector<engine::Vector3> points;  // stroke, world coordinates
};

class InputScript : public engine::Component {
public:
    static constexpr float WAIT_FOR_LIMIT = 30;  // seconds of unscaled game time

    // Throws engine::ContentError naming the file and the step on a malformed script.
    static std::vector<ScriptStep> Load(const std::string& path);
    static InputScript* Create(std::vector<ScriptStep> steps, engine::RenderSystem* render);

    bool failed() const { return !failure.empty(); }
    const std::string& failureMessage() const { return failure; }
    bool finished() const { return next >= steps.size(); }
    size_t stepsDone() const { return next; }

    void Update() override;

private:
    bool RunStep(const ScriptStep& step);  // true when the step is over
    bool Click(const std::string& name);
    bool PlayStrokes(const ScriptStep& step);
    void Fail(const std::string& message);

    std::vector<ScriptStep> steps;
    engine::RenderSystem* render = nullptr;
    size_t next = 0;
    float stepTime = 0;
    int clickPhase = 0;
    engine::Vector2 clickAt;
    engine::Ref<SolutionPlayer> player;
    std::string failure;
};

// Writes the visible UI as JSON: {"window": [w, h], "elements": [{name, kind, text, rect, interactable}]},
// rectangles in window pixels from the top-left corner. Returns false when the file cannot be written.
bool WriteUiTree(const std::string& path, engine::RenderSystem* render);

}  // namespace game
