#include "src/level/developer/balancing_screen_ui.hpp"

#include "engine/core/game_object.hpp"
#include "src/common/singleton.hpp"
#include "src/drawing/draw.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/developer/debug_slider_parameter.hpp"
#include "src/level/play/game_controller.hpp"

namespace game {

std::array<BalancingScreenUI::Binding, 6> BalancingScreenUI::Bindings() const {
    GameplayConfig* c = gameplayConfig;
    auto bind = [c](const engine::Ref<DEBUG_SliderParameter>& parameter, float GameplayConfig::*field) {
        DEBUG_SliderParameter* p = parameter.get();
        // A row without its slider would read as 0 and zero the field.
        if (!c || !p || !p->sld) return Binding{nullptr, nullptr};
        return Binding{p, &(c->*field)};
    };
    return {bind(maxHeartVelocityParemeter, &GameplayConfig::maxSpeedHeart),
            bind(bouncinessVelocityParemeter, &GameplayConfig::bounceForce),
            bind(timeToLineOutParemeter, &GameplayConfig::timeToLineOut),
            bind(gravityParemeter, &GameplayConfig::gravity),
            bind(initialForceParameter, &GameplayConfig::initialForce),
            bind(velocityInRailsParameter, &GameplayConfig::speed)};
}

void BalancingScreenUI::Init() {
    for (const Binding& b : Bindings())
        if (b.parameter) b.parameter->Init(*b.field);
}

void BalancingScreenUI::Close() {
    gameObject().SetActive(false);
}

void BalancingScreenUI::Apply() {
    if (GameController* gc = Singleton<GameController>::instance()) gc->Restart();
    Close();
}

void BalancingScreenUI::OnEnable() {
    if (Draw* draw = Singleton<Draw>::instance()) draw->DisableDraw();
    Init();
}

// After every Update, so a slider moved by this frame's pointer reaches the record this frame.
void BalancingScreenUI::LateUpdate() {
    const std::array<Binding, 6> bindings = Bindings();
    for (const Binding& b : bindings)
        if (b.parameter) *b.field = b.parameter->GetValue();
    for (const Binding& b : bindings)
        if (b.parameter) b.parameter->UpdateGUI();
}

// Drawing comes back a frame later: the release that pressed Close would otherwise count as a
// release over the level once the screen has hidden itself, and build the interrupted stroke.
void BalancingScreenUI::OnDisable() {
    Draw* draw = Singleton<Draw>::instance();
    if (!draw) return;
    draw->RunAfterFrames(1, [draw, screen = engine::Ref<BalancingScreenUI>(this)] {
        if (!screen || !screen->gameObject().activeSelf()) draw->EnableDraw();
    });
}

}  // namespace game
