#pragma once
// A receiver that fails the level when the good heart reaches it; the bad heart passes through.
#include "engine/core/object.hpp"
#include "src/actors/character.hpp"

namespace engine {
class Animator;
}

namespace game {

class WrongCharacter : public Character {
public:
    // Plays the failed reaction.
    void LevelFailed();
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene-authored
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
