#pragma once
// The level's characters: source (throws the good heart), destination, bad (throws the bad heart)
// and wrong receivers.
#include "src/actors/gameplay_element.hpp"
#include "src/common/geometry.hpp"

namespace game {

class Character : public GameplayElement {
public:
    virtual void Init(Color color) { tint = color; }
    Color tint;
};

class SrcCharacter : public Character {
public:
    virtual void ThrowHeart() {}
};

class BadCharacter : public Character {
public:
    virtual void ThrowHeart() {}
};

class DstCharacter : public Character {
public:
    virtual void LevelPassed() {}
    virtual void LevelFailedBadHeart() {}
};

class WrongCharacter : public Character {
public:
    virtual void LevelFailed() {}
};

}  // namespace game
