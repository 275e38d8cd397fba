#pragma once
// What the actors of a level report to it. The level controller, a floor above, implements it, so
// an actor never needs the controller's own header.
//
// - Outcomes are reported to the level (the `LevelController`) the actors learnt from `GameplayElement.Init`;
//   without one (attract scenes, tools) they report nothing. The first heart into the destination
//   decides; its volume is switched off, and a second report from the same physics step is
//   ignored too. A star likewise counts once even when two bodies enter it in one step.
namespace game {

class WrongCharacter;

class ILevelOutcomes {
public:
    virtual void Win() = 0;
    virtual void Death() = 0;
    virtual void StarCollected() = 0;
    virtual void LevelFailedWrongCharacter(WrongCharacter* wrongCharacter) = 0;
    virtual void LevelFailedBadHeart() = 0;
    // The good heart left the play area.
    virtual void HeartLeftPlayArea() = 0;

protected:
    ~ILevelOutcomes() = default;
};

}  // namespace game
