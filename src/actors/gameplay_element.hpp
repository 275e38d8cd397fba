#pragma once
// Base of every level actor: learns its level controller and the tuning once at level start.
//
// - One class per file, as the level controller knows them: `RailEntity` (the hearts' body),
//   `HeartController` with `GoodHeartController` / `BadHeartController`, `OutsideMarker`,
//   `HeartBreaker`, `GameplayElement`, `Character` with `SrcCharacter`, `BadCharacter`,
//   `WrongCharacter`, `DstCharacter`, `Star`, `AbstractObstacle` / `MovableObstacle`,
//   `DynamicObstacle` / `ObstacleBall`, `PaperPlane`, `PaperPlaneThrower`, `Slime`,
//   `BuildingsController`, `BuildingExitTrigger`. `characters.hpp` and `hearts.hpp` gather them for
//   callers that want all. References across objects are `Ref<T>`; a heart's `spriteHeartParent`
//   is a raw `Transform*` because it is the heart's own descendant.
//
// - Tests in tests/game/actors: the body's rules on synthetic contacts (cap, sign, lift, gate,
//   leaving), whole rides on real rails in five shapes and over convex bends (arcs of radius
//   1.6, 3 and 5 and a hump: no contact lost on the ribbon, speed exact, no face flicker), hearts, characters
//   and stars, obstacles, and the receiver's frame (around the figure and its volume, beating until the
//   outcome, absent on decoys). `bench/actors.cpp`: a frame of a heavy level (every actor, both hearts
//   riding).
#include "engine/core/component.hpp"
#include "src/actors/level_outcomes.hpp"

namespace game {

struct GameplayConfig;

class GameplayElement : public engine::Component {
public:
    virtual void Init(ILevelOutcomes* levelController_, const GameplayConfig* gameplayConfig_) {
        levelController = levelController_;
        gameplayConfig = gameplayConfig_;
    }

protected:
    // Both live with the level scene, as the actor does; null until Init (actors then report nothing).
    ILevelOutcomes* levelController = nullptr;
    const GameplayConfig* gameplayConfig = nullptr;
};

}  // namespace game
