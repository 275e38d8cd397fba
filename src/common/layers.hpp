#pragma once
// Physics layers the game assigns by meaning; ray casts and collision filters take masks of them.
namespace game {

struct Layers {
    static constexpr int DEFAULT = 0;
    // No-drawing zones: strokes may neither start in them nor gather points across them.
    static constexpr int NO_DRAW_ZONE = 8;
    // The hearts' bodies.
    static constexpr int HEART = 9;
    // Volumes that only hearts enter: goals, stars, paper planes, heart breakers, building triggers.
    static constexpr int HEART_TRIGGER = 10;
    // Bouncing balls.
    static constexpr int BALL = 11;

    static constexpr int Mask(int layer) { return 1 << layer; }
};

}  // namespace game
