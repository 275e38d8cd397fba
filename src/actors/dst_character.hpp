#pragma once
// The goal: the first heart into its volume decides the level (good wins, bad fails) and, once the
// animation calls Tint(), the character fades to that heart's colour over half a second.
#include <optional>

#include "engine/core/object.hpp"
#include "src/actors/character.hpp"
#include "src/time/real_time_timer.hpp"

namespace engine {
class Animator;
}

namespace game {

class DstCharacter : public Character {
public:
    static constexpr float TINT_SECONDS = 0.5f;

    void LevelPassed();
    void LevelFailedBadHeart();
    // Starts the colour change; called by the character's animation (event "Tint").
    void Tint();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene-authored
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Collider> goalTrigger;
    // The heart frame the receiver stands in; only the animator moves and hides it.
    engine::Ref<engine::SpriteRenderer> goalMark;

    // Run-time
    Color tintColor;
    Color previousColor;
    std::optional<RealTimeTimer> tintAnimationTimer;  // none until Tint()
};

}  // namespace game
