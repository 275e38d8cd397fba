#pragma once
// A level piece: its set-up record (plain, so a level file fills it), the reader of its record in
// a level file and the function that assembles it in a scene with what a player sees and the
// physics needs. Positions are world units in the plane z = 0, angles degrees. `withArt` false
// builds the same objects without reading sprites or animators (benchmarks, bare tests).
#include "src/actors/block_pieces.hpp"

namespace engine {
class JsonField;
class Scene;
}  // namespace engine

namespace game {

class HeartBreaker;
class HeartController;

struct HeartBreakerSetup {
    BoxSetup area;
    float force = 40;
    bool mirrored = false;  // pushes right instead of left
};

// As a level file places it: which heart it pushes is chosen once the hearts exist.
struct HeartBreakerPiece {
    HeartBreakerSetup setup;
    bool badHeart = false;
};

HeartBreakerPiece ReadHeartBreaker(const engine::JsonField& f);
HeartBreaker* CreateHeartBreaker(engine::Scene& scene, const HeartBreakerSetup& setup,
                                 HeartController* heart);

}  // namespace game
