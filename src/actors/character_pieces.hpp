#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include "src/common/geometry.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class BadCharacter;
class DstCharacter;
class SrcCharacter;
class WrongCharacter;

struct CharacterSetup {
    Vector3 position;  // the character's centre; its feet are 0.57 units below
    bool facingRight = true;
    bool withArt = true;
};

CharacterSetup ReadCharacter(const engine::JsonField& f);

SrcCharacter* CreateSrcCharacter(engine::Scene& scene, const CharacterSetup& setup);
BadCharacter* CreateBadCharacter(engine::Scene& scene, const CharacterSetup& setup);
DstCharacter* CreateDstCharacter(engine::Scene& scene, const CharacterSetup& setup);
WrongCharacter* CreateWrongCharacter(engine::Scene& scene, const CharacterSetup& setup);

}  // namespace game
