/*
 * Turns a JSON list into steps and plays them against the running game, one after another. Load
 * parses the whole list up front, and Create hands it to a component whose Update calls RunStep on
 * the current step until that reports it is over. Steps that need several frames keep their
 * progress in stepTime, clickPhase and player. Clicks, back and quit go out as queued input
 * events, while strokes are drawn by a SolutionPlayer placed in the level. Both the end of the
 * list and a failure queue a Quit.
 */
#include "src/app/input_script.hpp"

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/json.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/time.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/ui_tree.hpp"
#include "engine/ui/ui_tree_json.hpp"
#include "src/app/solution_player.hpp"
#include "src/common/singleton.hpp"
#include "src/level/data/level_data.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace game {

namespace {

using Kind = ScriptStep::Kind;

// The first key found in this order decides the kind and the rest are not looked at, so a step
// holding both "wait" and "click" is a wait. Bad values are reported through the field itself,
// which lets the error name its place.
ScriptStep ParseStep(const engine::JsonField& f) {
    ScriptStep s{Kind::Wait, 0, {}, {}};
    if (f.Has("wait")) {
        s.seconds = f["wait"].Float();
        if (s.seconds < 0) f["wait"].Fail("must not be negative");
    } else if (f.Has("waitFor")) {
        s = {Kind::WaitFor, 0, f["waitFor"].String(), {}};
    } else if (f.Has("click")) {
        s = {Kind::Click, 0, f["click"].String(), {}};
    } else if (f.Has("back")) {
        s.kind = Kind::Back;
    } else if (f.Has("stroke")) {
        s.kind = Kind::Stroke;
        const engine::JsonField points = f["stroke"];
        for (size_t i = 0; i < points.size(); ++i) s.points.push_back(points[i].Vec());
        if (s.points.empty()) points.Fail("needs at least one point");
        s.seconds = f.Float("duration", 0.5f);
        if (!(s.seconds > 0)) f["duration"].Fail("must be positive");
    } else if (f.Has("solution")) {
        s.kind = Kind::Solution;
    } else if (f.Has("screenshot")) {
        s = {Kind::Screenshot, 0, f["screenshot"].String(), {}};
    } else if (f.Has("uiTree")) {
        s = {Kind::UiTree, 0, f["uiTree"].String(), {}};
    } else if (f.Has("quit")) {
        s.kind = Kind::Quit;
    } else {
        f.Fail("is not a step (wait, waitFor, click, back, stroke, solution, screenshot, uiTree, quit)");
    }
    return s;
}

// Object names need not be unique, so every visible match is returned and the caller decides what
// several mean.
std::vector<engine::UiElement> Named(const std::string& name) {
    std::vector<engine::UiElement> out;
    for (engine::UiElement& e : engine::CollectVisibleUi())
        if (e.name == name) out.push_back(std::move(e));
    return out;
}

// An element that takes no clicks, such as a label, is ready once visible; a clickable one must be
// interactable too.
bool Ready(const engine::UiElement& e) {
    return !e.takesClicks || e.interactable;
}

}  // namespace

std::vector<ScriptStep> InputScript::Load(const std::string& path) {
    engine::JsonFile file(path);
    const engine::JsonField root = file.root();
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < root.size(); ++i) steps.push_back(ParseStep(root[i]));
    return steps;
}

InputScript* InputScript::Create(std::vector<ScriptStep> steps, engine::RenderSystem* render) {
    auto* go = engine::Engine::Current().persistentScene().CreateGameObject("InputScript");
    auto* script = go->AddComponent<InputScript>();
    script->steps = std::move(steps);
    script->render = render;
    return script;
}

// Moves past the last step so that finished() holds and nothing more runs. It queues the Quit
// itself because a failing step may return false, which never reaches the one in Update.
void InputScript::Fail(const std::string& message) {
    failure = message;
    next = steps.size();
    engine::Engine::Current().QueueInput({engine::InputEvent::Kind::Quit, {}});
}

void InputScript::Update() {
    if (finished()) return;
    // Unscaled: the time scale held at 0 (start-up, pauses) must not stop a script.
    stepTime += engine::Time::unscaledDeltaTime();
    // Waits that are over pass on to the next step within the same frame: a wait of 0, a waitFor
    // whose element is showing and a click all run in one Update, and the loop stops after the
    // click. The per-step state is cleared between steps, so time beyond one wait is not credited
    // to the next.
    while (!finished() && RunStep(steps[next])) {
        ++next;
        stepTime = 0;
        clickPhase = 0;
        if (finished()) engine::Engine::Current().QueueInput({engine::InputEvent::Kind::Quit, {}});
        // A step that acts on input ends the frame's work: the next one sees the result.
        if (!finished() && steps[next - 1].kind != Kind::Wait && steps[next - 1].kind != Kind::WaitFor) break;
    }
}

bool InputScript::RunStep(const ScriptStep& step) {
    engine::Engine& engine = engine::Engine::Current();
    switch (step.kind) {
        case Kind::Wait:
            return stepTime >= step.seconds;
        case Kind::WaitFor: {
            // Looked up before the limit is tested, so an element that appears in the very last
            // frame still counts. One ready match is enough here, unlike in Click.
            for (const engine::UiElement& e : Named(step.text))
                if (Ready(e)) return true;
            if (stepTime >= WAIT_FOR_LIMIT) Fail("no visible element '" + step.text + "' within 30 s");
            return false;
        }
        case Kind::Click:
            return Click(step.text);
        case Kind::Back:
            engine.QueueInput({engine::InputEvent::Kind::BackKey, {}});
            return true;
        case Kind::Stroke:
        case Kind::Solution:
            return PlayStrokes(step);
        case Kind::Screenshot:
            if (!render || !render->SaveScreenshot(step.text)) Fail("cannot write screenshot " + step.text);
            return true;
        case Kind::UiTree:
            if (!WriteUiTree(step.text, render)) Fail("cannot write UI tree " + step.text);
            return true;
        case Kind::Quit:
            // Update adds one after this returns true: with 5 steps, next becomes 4 and then 5,
            // which ends the script and queues the Quit.
            next = steps.size() - 1;  // nothing after a quit runs; the end of the script quits
            return true;
    }
    return true;
}

// Takes two calls, one per frame: the first presses and returns false to keep the step current,
// the second releases. The name must match exactly one visible element, as a click on one of
// several would be arbitrary.
bool InputScript::Click(const std::string& name) {
    engine::Engine& engine = engine::Engine::Current();
    if (clickPhase == 0) {
        const std::vector<engine::UiElement> found = Named(name);
        if (found.size() != 1) {
            Fail(found.empty()
                     ? "no visible element '" + name + "' to click"
                     : "'" + name + "' names " + std::to_string(found.size()) + " visible elements");
            return true;
        }
        // Kept for the release, which goes to the same point even if the element has moved or gone
        // by then.
        clickAt = found.front().rect.center();
        engine.QueueInput({engine::InputEvent::Kind::PointerMove, clickAt});
        engine.QueueInput({engine::InputEvent::Kind::PointerDown, clickAt});
        clickPhase = 1;
        return false;
    }
    engine.QueueInput({engine::InputEvent::Kind::PointerUp, clickAt});
    return true;
}

bool InputScript::PlayStrokes(const ScriptStep& step) {
    // Once a player exists, later calls only poll it; when it has finished, its object is
    // destroyed and the reference cleared, so the next stroke step starts a new one.
    if (SolutionPlayer* p = player.get()) {
        if (!p->finished()) return false;
        engine::Destroy(p->gameObject());
        player.Reset();
        return true;
    }
    LevelController* level = GameController::CurrentLevel();
    if (!level || !level->levelCamera || !level->levelData) {
        // A level shown this frame registers itself a frame later.
        if (stepTime < WAIT_FOR_LIMIT) return false;
        Fail("no level is being played for a stroke step");
        return true;
    }
    std::vector<LevelFile::Stroke> strokes;
    // A solution step takes all strokes from the current level's file; a stroke step makes a
    // single one that starts at time 0 and lasts the given duration.
    if (step.kind == Kind::Solution)
        strokes = LevelCatalogue::Get().FileOf(level->levelData->levelNumber).solution;
    else
        strokes.push_back({0, step.seconds, step.points});
    // Made in the level's own scene and under its transform rather than beside the script on the
    // persistent scene.
    auto* go = level->gameObject().scene().CreateGameObject("ScriptStrokes", &level->transform());
    auto* p = go->AddComponent<SolutionPlayer>();
    p->strokes = std::move(strokes);
    p->camera = level->levelCamera;
    player.Reset(p);
    return false;
}

bool WriteUiTree(const std::string& path, engine::RenderSystem* render) {
    // Without a renderer a 1080 x 1920 window is assumed, for both the rectangles and the reported
    // size.
    const engine::Viewport view = render ? render->viewport() : engine::Viewport{0, 0, 1080, 1920, 1};
    const engine::Json elements = engine::VisibleUiJson(view);
    const int w = render ? render->outputWidth() : 1080;
    const int h = render ? render->outputHeight() : 1920;
    const engine::Json doc = {{"window", {w, h}}, {"elements", elements}};
    std::ofstream out(path, std::ios::trunc);
    out << doc.dump(2) << "\n";
    // The stream's state covers a failed open as well as a failed write.
    return static_cast<bool>(out);
}

}  // namespace game
