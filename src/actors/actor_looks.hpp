#pragma once
// How the actors are drawn: sorting orders, picture scales, and cached access to the sprites.
//
// - Set-up (the `*_piece.hpp` / `*_pieces.hpp` headers, actor_factory.cpp, obstacle_factory.cpp,
//   actor_looks.*): `CreateGoodHeart`,
//   `CreateBadHeart`, `CreateOutsideMarker`, the four `Create...Character`, `CreateStar`,
//   `CreateHazard` ("Death"), `CreateObstacle` / `CreateRoundObstacle` ("Obstacle"),
//   `CreateMovableObstacle` (started at once), `CreateObstacleBall`, `CreatePaperPlaneThrower`,
//   `CreateSlime`, `CreateHeartBreaker`, `CreateBuildings`. Each takes a plain set-up record and
//   returns the main component; `withArt = false` skips sprite and animator files. A heart and its
//   `RailEntity` both belong in `LevelController.gameplayElements` (the body reports "Death").
//   - Hearts: root on layer `HEART`, rotated so its right axis is the throw direction, with a
//     kinematic rigidbody (mass 0.2827; circle radius 0.257, the bad heart 0.278: the size of the
//     heart as drawn) until thrown, an `Animator` (`heart_good` /
//     `heart_bad`), children `Sprite` (counter-rotated so the picture stays upright; flipped for
//     facing) / `Picture` (the animated sprite), `Trail` (emitting from the throw) and
//     `BreakParticles`.
//   - Characters: root scaled by 100/192 (the animators pose the pictures at their own size) and
//     mirrored for facing left, with the `Animator` and a `Body` sprite (`sprCharacter`); the
//     destination and wrong characters carry their goal volume on the root, on layer
//     `HEART_TRIGGER`: a circle the size of the drawn figure (radius 0.52, centred 0.085 below the
//     character's centre, where the figure's middle is).
//   - The destination stands in a heart-shaped frame (`Goal` / `Mark` with `goal_mark`, and `Ping`
//     with `goal_ping`, `DstCharacter.goalMark`), 1.42 × 1.38 units about the figure's middle, drawn
//     behind the plank it stands on (`SortingOrder::GOAL_MARK`). Its animator beats the frame and
//     ripples the ping while it waits and hides `Goal` once a heart has arrived. Wrong receivers
//     have no frame, so the goal is told from the decoys by shape, not colour (a deuteranopia
//     simulation of a screenshot shows the same). The frame is not the body: the goal volume is
//     measured against `Body` alone.
//   - Every collider is the size of its picture: `tests/game/actors/looks_test.cpp` rasterises the
//     shipped art and compares each actor's collider with the opaque extent of its picture (3 % for
//     round ones, 7 % for boxes, whose spike tips and bevels leave slivers bare). Hearts, goal
//     volumes and stars (0.24) had their colliders fitted to the art; balls and bumpers keep the
//     authored radius and draw their picture larger by the share of the canvas its disc fills
//     (`BALL_ART_FILL`, `BUMPER_ART_FILL`), since a level's `radius` is what routes bounce off.
//   - Layers (src/common/layers.hpp): `HEART` 9, `HEART_TRIGGER` 10 (goals, stars, planes,
//     breakers, building triggers: only hearts enter them), `BALL` 11; the layer matrix
//     (`ConfigurePhysicsLayers()`, applied once at start-up) keeps everything out of no-drawing
//     zones and everything but hearts out of `HEART_TRIGGER` volumes.
//   - Paper planes and their launch point are scene roots, so their local coordinates, limits
//     included, are world coordinates; a mirrored thrower is turned half round and flipped upright.
//   - Moving obstacles: fragments live in an unrotated frame at the obstacle's position and the
//     `MovableObstacle` sits on a rotated child, so its down axis is the fall direction in the
//     fragments' own coordinates.
#include <memory>
#include <string>

#include "engine/render/sprite.hpp"
#include "src/common/geometry.hpp"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game::actor_looks {

// Back to front. Rails draw at 20-22.
struct SortingOrder {
    static constexpr int BUILDING = -20;
    static constexpr int GOAL_MARK = -2;  // behind the plank the receiver stands on
    static constexpr int OBSTACLE = 0;
    static constexpr int HAZARD = 2;
    static constexpr int SLIME = 4;
    static constexpr int CHARACTER = 30;
    static constexpr int STAR = 32;
    static constexpr int THROWER = 34;
    static constexpr int PLANE = 35;
    static constexpr int BALL = 36;
    static constexpr int TRAIL = 39;
    static constexpr int HEART = 40;
    static constexpr int PARTICLES = 45;
    static constexpr int MARKER = 50;
};

// Characters and the thrower are authored (and animated) at 100 px per unit from 192 px art.
constexpr float CHARACTER_SCALE = 100.0f / 192.0f;
// Volumes the size of the pictures (tests/game/actors/looks_test.cpp measures the art): the goal
// volume of the destination and wrong characters, its centre under the character's, and the star.
constexpr float RECEIVER_RADIUS = 0.52f;
constexpr float RECEIVER_DROP = -0.085f;
constexpr float STAR_RADIUS = 0.24f;
// The receiver's heart frame (goal_mark, goal_ping): world size of its canvas, and its centre
// above the character's, where the middle of the figure from feet to antenna is.
constexpr Vector2 GOAL_MARK_SIZE{272.0f / 192.0f, 264.0f / 192.0f};
constexpr float GOAL_MARK_RISE = -0.02f;
// Share of their canvas that the round pictures' discs fill: they are drawn larger by its inverse
// so the disc is the collider.
constexpr float BALL_ART_FILL = 0.953f;
constexpr float BUMPER_ART_FILL = 0.948f;
constexpr float MARKER_BELOW_TOP = 0.55f;  // the marker's centre under the top limit

// content/sprites/<name>; an empty sprite (and one message) when it is missing.
engine::Sprite LoadSprite(const std::string& name);
// An unlit material showing the sprite's texture, shared by every renderer that asks for it.
std::shared_ptr<engine::Material> SpriteMaterial(const std::string& name);

// A picture of `size` world units centred on `go`, drawn with copies of a tile laid side by side
// (and row over row when `bothWays`): `tileAspect` is one tile's width over its height. Tiles are
// stretched a little so that whole tiles fill the size.
void AddTiledPicture(engine::GameObject& go, const std::string& sprite, Vector2 size, float tileAspect,
                     bool bothWays, int sortingOrder, bool withArt);

}  // namespace game::actor_looks
