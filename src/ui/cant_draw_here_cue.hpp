#pragma once
// What a press on the HUD's background says while a level is played: it starts no stroke (the
// pointer is over UI), so a short "Can't draw here" note shows above the finger instead of nothing
// at all. The sensor sits on the HUD's backgrounds; the buttons on them answer their own presses.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace engine {
class CanvasGroup;
}

namespace game {

class CantDrawHereCue : public engine::Component {
public:
    static constexpr float SHOW_SECONDS = 1.1f;  // fully shown, then it fades
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float ABOVE_PRESS = 120;  // reference pixels: the finger covers the press
    // (a press high on the bar puts it as high as the screen allows, over the press)

    // Near `press` (reference pixels), kept whole on the screen. Time is unscaled.
    void Show(engine::Vector2 press);
    void Update() override;

    engine::Ref<engine::CanvasGroup> group;

private:
    float shown_ = 0;
};

class CantDrawHereSensor : public engine::Component, public engine::IPointerDownHandler {
public:
    void OnPointerDown(const engine::PointerEventData& e) override;

    engine::Ref<CantDrawHereCue> cue;
};

}  // namespace game
