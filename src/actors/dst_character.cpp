/*
 * The goal's reaction runs in two stages. A heart entering the trigger reports its outcome and
 * picks the target colour; later the animation event runs Tint(), which starts the timer that
 * Update() follows to blend the sprite. The heart has to come first, since the fade uses the two
 * colours stored on its entry.
 */
#include "src/actors/dst_character.hpp"

#include "engine/animation/animation_events.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "src/actors/heart_controller.hpp"
#include "src/level/data/gameplay_config.hpp"

namespace game {

void DstCharacter::Awake() {
    engine::AnimationEvents::On(gameObject()).Register(*this, "Tint", [this] { Tint(); });
}

void DstCharacter::LevelPassed() {
    if (animator) animator->SetTrigger("LEVEL_PASSED");
}

void DstCharacter::LevelFailedBadHeart() {
    if (animator) animator->SetTrigger("LEVEL_FAILED_BAD_HEART");
}

void DstCharacter::Tint() {
    tintAnimationTimer = RealTimeTimer(TINT_SECONDS, TimeUnit::SECONDS, false, nullptr);
    tintAnimationTimer->RunTimer();
}

void DstCharacter::OnTriggerEnter(engine::Collider& other) {
    auto* heart = other.gameObject().GetComponentInParent<HeartController>();
    if (!heart) return;
    if (goalTrigger && !goalTrigger->enabled()) return;  // the first heart has decided
    const GameplayConfig defaults;
    // Before Init the config is null, so the colours come from a default-built one.
    const GameplayConfig& config = gameplayConfig ? *gameplayConfig : defaults;
    if (heart->isBad) {
        if (levelController) levelController->LevelFailedBadHeart();
        tintColor = config.badHeartColor;
    } else {
        if (levelController) levelController->Win();
        tintColor = config.goodHeartColor;
    }
    if (goalTrigger) goalTrigger->SetEnabled(false);
    // The fade starts from the colour shown now, which may differ from the one Init gave.
    previousColor = sprCharacter ? sprCharacter->color : tint;
}

void DstCharacter::Update() {
    if (!tintAnimationTimer) return;
    const float t = tintAnimationTimer->GetNormalizedTimer();
    // Drawn before the timer advances, so the first frame still shows previousColor; 0.25 s in, t
    // is 0.5 and the blend is halfway.
    if (sprCharacter) sprCharacter->color = t >= 1 ? tintColor : Color::Lerp(previousColor, tintColor, t);
    tintAnimationTimer->Update(engine::Time::deltaTime());
}

}  // namespace game
