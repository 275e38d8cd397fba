#include "src/ui/cant_draw_here_cue.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"

namespace game {

void CantDrawHereCue::Show(engine::Vector2 press) {
    if (auto* rt = GetComponent<engine::RectTransform>()) {
        const engine::Rect parent = engine::RectTransform::ScreenRect();  // the cue's canvas fills it
        const engine::Vector2 half = rt->sizeDelta * 0.5f;
        // Above the finger, or as high as the screen allows (over the press, never over the tip
        // below the bar).
        const float y = press.y + ABOVE_PRESS;
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {std::clamp(press.x, half.x, parent.width - half.x),
                                std::clamp(y, half.y, parent.height - half.y)};
    }
    shown_ = 0;
    if (engine::CanvasGroup* g = group.get()) g->alpha = 1;
    gameObject().SetActive(true);
}

void CantDrawHereCue::Update() {
    shown_ += engine::Time::unscaledDeltaTime();
    const float fade = shown_ - SHOW_SECONDS;
    if (engine::CanvasGroup* g = group.get()) g->alpha = std::clamp(1 - fade / FADE_SECONDS, 0.0f, 1.0f);
    if (fade >= FADE_SECONDS) gameObject().SetActive(false);
}

void CantDrawHereSensor::OnPointerDown(const engine::PointerEventData& e) {
    // Only where a stroke could have started: while a level takes strokes.
    const Draw* draw = Singleton<Draw>::instance();
    if (!draw || !draw->drawEnabled) return;
    if (CantDrawHereCue* c = cue.get()) c->Show(e.position);
}

}  // namespace game
