#pragma once
// The thrown hearts: the player's good heart and the rival bad heart.
#include "src/actors/gameplay_element.hpp"
#include "src/common/geometry.hpp"

namespace game {

class OutsideMarker;

class HeartController : public GameplayElement {
public:
    virtual void SetUpValues(float initialForce_, float bounceForce_, float speed_, float maxSpeed_, float deceleration_,
                             OutsideMarker* marker) {
        initialForce = initialForce_;
        bounceForce = bounceForce_;
        speed = speed_;
        maxSpeed = maxSpeed_;
        deceleration = deceleration_;
        outsideMarker = marker;
    }
    virtual void AddImpulse() { launched = true; }
    virtual void Restart() { launched = false; }

    float initialForce = 0, bounceForce = 0, speed = 0, maxSpeed = 0, deceleration = 0;
    OutsideMarker* outsideMarker = nullptr;
    bool launched = false;
};

class GoodHeartController : public HeartController {
public:
    virtual void Win() {}
    virtual void Death() {}
    virtual void DeathWrongCharacter() {}
    virtual void DeathBadHeart() {}
};

class BadHeartController : public HeartController {
public:
    virtual void Win() {}
    virtual void Death() {}
};

}  // namespace game
