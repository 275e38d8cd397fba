// What the page's script (window.heartrail) asks of the running game: the visible UI and where a
// world point lies, both in the canvas's pixels from its top-left corner (the page maps them to
// CSS pixels, which it alone knows).
#include <emscripten.h>

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/json.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_tree.hpp"
#include "engine/ui/ui_tree_json.hpp"

namespace {

engine::Viewport CurrentViewport() {
    auto* render =
        engine::Engine::HasCurrent() ? engine::Engine::Current().GetSystem<engine::RenderSystem>() : nullptr;
    return render ? render->viewport() : engine::Viewport{0, 0, 1080, 1920, 1};
}

std::string& Answer() {
    static std::string answer;
    return answer;
}

}  // namespace

extern "C" {

// {"canvas": [w, h], "elements": [{name, kind, text, rect: [x, y, w, h], interactable}]}
EMSCRIPTEN_KEEPALIVE const char* heartrail_ui_tree() {
    engine::Json elements = engine::Json::array();
    engine::Json canvas = engine::Json::array();
    if (engine::Engine::HasCurrent()) {
        elements = engine::VisibleUiJson(CurrentViewport());
    }
    Answer() = engine::Json{{"elements", elements}}.dump();
    return Answer().c_str();
}

// "x,y" in canvas pixels, or "" when no camera draws.
EMSCRIPTEN_KEEPALIVE const char* heartrail_world_to_canvas(float x, float y) {
    Answer().clear();
    if (!engine::Engine::HasCurrent()) return "";
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return "";
    const engine::Vector3 screen = camera->WorldToScreenPoint({x, y, 0});
    const int refHeight = static_cast<int>(engine::RectTransform::ScreenRect().height);
    const engine::Vector2 out = CurrentViewport().ReferenceToOutput({screen.x, screen.y}, refHeight);
    Answer() = std::to_string(out.x) + "," + std::to_string(out.y);
    return Answer().c_str();
}
}
