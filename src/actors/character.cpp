/*
 * Records the given colour, then applies it to the body sprite if present.
 */
#include "src/actors/character.hpp"

#include "engine/render/sprite_renderer.hpp"

namespace game {

void Character::Init(Color colorCharacter) {
    tint = colorCharacter;
    if (sprCharacter) sprCharacter->color = colorCharacter;
}

}  // namespace game
