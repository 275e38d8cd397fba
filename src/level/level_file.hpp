#pragma once
// The authored content of one level, as read from content/levels/level_NN.json. Positions are
// world units in the level's plane (z = 0); angles are degrees counter-clockwise.
#include <optional>
#include <string>
#include <vector>

#include "src/common/geometry.hpp"
#include "src/level/color_pair_data.hpp"

namespace game {

struct LevelFile {
    struct Box {
        Vector3 center;
        Vector3 size{1, 1, 0};
        float rotation = 0;
        std::string look;  // sprite name; empty for the kind's default
    };
    struct Circle {
        Vector3 center;
        float radius = 0.5f;
        std::string look;
    };
    struct Character {
        Vector3 position;
        bool facingRight = true;
    };
    struct Heart {
        Vector3 position;
        Vector3 throwDirection{1, 1, 0};  // the heart's right axis points along it
    };
    struct MovingObstacle {
        Vector3 position;
        float rotation = 0;  // fragments fall along the obstacle's down axis
        std::vector<Vector3> fragments;  // local positions
        Vector3 fragmentSize{1, 0.4f, 0};
        float speed = 1;
        float limitY = -5;   // local height below which a fragment respawns
        Vector3 respawn;     // local respawn position
    };
    struct Ball {
        Vector3 position;
        float radius = 0.4f;
        float bounceForce = 30;
        float maxVerticalSpeed = 6;
    };
    struct PlaneThrower {
        Vector3 position;
        float rotation = 0;  // planes fly along the thrower's right axis
        bool mirrored = false;
        float waitTime = 2;
        float timeToThrow = 1;
        float planeSpeed = 3;
        float heartForce = 30;
        bool startWithAction = false;
        Vector2 horizontalLimits{-6, 6};
        Vector2 verticalLimits{-10, 10};
        int pool = 3;
    };
    struct Slime {
        Vector3 position;
        Vector3 size{1.5f, 1.5f, 0};
    };
    struct HeartBreaker {
        Box area;
        float force = 40;
        bool mirrored = false;  // pushes right instead of left
        bool badHeart = false;  // which heart it pushes
    };
    struct Buildings {
        std::vector<Box> colliders;     // switched on by the triggers below
        std::optional<Box> trigger;     // the controller's own volume
        std::vector<Box> exitTriggers;
        bool collidersStartEnabled = false;
    };
    struct Stroke {
        float startTime = 0;  // seconds after the level is ready
        float duration = 0.5f;
        std::vector<Vector3> points;  // world points, drawn in order
    };

    std::string file;  // where it was read from, for messages
    std::string id;
    std::string thumbnail;
    ColorPairData colors;
    bool swapColors = false;
    float cameraSize = 5;  // orthographic half height
    Vector3 cameraCenter;
    float leftLimit = -3.5f, rightLimit = 3.5f, bottomLimit = -6, topLimit = 5;
    std::string background = "background";

    Character src, dst;
    Heart goodHeart;
    std::optional<Character> badCharacter;
    std::optional<Heart> badHeart;
    std::vector<Character> wrongCharacters;
    std::vector<Vector3> stars;
    std::vector<Box> hazards;       // tagged "Death"
    std::vector<Box> obstacles;     // tagged "Obstacle"
    std::vector<Circle> roundObstacles;
    std::vector<Box> noDrawZones;
    std::vector<std::vector<Vector3>> preDrawnRails;
    std::vector<MovingObstacle> movingObstacles;
    std::vector<Ball> balls;
    std::vector<PlaneThrower> planeThrowers;
    std::vector<Slime> slimes;
    std::vector<HeartBreaker> heartBreakers;
    Buildings buildings;
    std::vector<Stroke> solution;

    // Throws engine::ContentError naming the file and the field.
    static LevelFile Load(const std::string& path);
    static LevelFile Parse(const std::string& name, const std::string& text);
    // A recording of strokes alone: {"solution": [strokes]} (a level file also qualifies).
    static std::vector<Stroke> LoadStrokes(const std::string& path);
};

}  // namespace game
