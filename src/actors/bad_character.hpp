#pragma once
// The bad character: throws the bad heart (the throw itself is the heart's).
#include "engine/core/object.hpp"
#include "src/actors/character.hpp"

namespace engine {
class Animator;
}

namespace game {

class BadCharacter : public Character {
public:
    // Plays the throw animation.
    void ThrowHeart();

    // Scene-authored
    engine::Ref<engine::Animator> animator;
};

}  // namespace game
