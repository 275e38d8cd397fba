#pragma once
// How the actors are drawn: sorting orders, picture scales, and cached access to the sprites.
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
