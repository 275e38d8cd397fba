#pragma once
// A character of the level; its body sprite takes the colour the level controller gives it.
#include "engine/core/object.hpp"
#include "src/actors/gameplay_element.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Character : public GameplayElement {
public:
    // Tints the body sprite.
    virtual void Init(Color colorCharacter);
    using GameplayElement::Init;

    // Scene-authored
    engine::Ref<engine::SpriteRenderer> sprCharacter;

    // The colour last given by Init (kept when the character has no sprite).
    Color tint;
};

}  // namespace game
