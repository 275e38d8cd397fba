#pragma once
// The authored content of one level, as read from content/levels/level_NN.json. Positions are
// world units in the level's plane (z = 0); angles are degrees counter-clockwise.
//
// - Recordings are outside input: `LevelFile::LoadStrokes` (and a level's `solution`) refuses
//   non-finite times and coordinates beyond ±1,000 units, naming the file and the field.
#include <optional>
#include <string>
#include <vector>

#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/buildings_piece.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/heart_breaker_piece.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/movable_obstacle_piece.hpp"
#include "src/actors/paper_plane_thrower_piece.hpp"
#include "src/actors/slime_piece.hpp"
#include "src/common/geometry.hpp"
#include "src/drawing/pre_drawn_rail.hpp"
#include "src/level/data/color_pair_data.hpp"

namespace game {

struct LevelFile {
    // Actors are described by the records their set-up functions take. Each piece kind is a row
    // of PieceKinds() (piece_kinds.hpp), which reads and builds the field of the same name.
    using Box = BoxSetup;
    using Circle = CircleSetup;
    using Character = CharacterSetup;
    using Heart = HeartSetup;  // its play-area limits come from the level's bounds
    using HeartBreaker = HeartBreakerPiece;
    struct Stroke {
        float startTime = 0;  // seconds after the level is ready
        float duration = 0.5f;
        std::vector<Vector3> points;  // world points, drawn in order
    };

    std::string file;  // where it was read from, for messages
    std::string id;
    std::string thumbnail;  // sprite name; empty: the level's own rendered picture
    std::string tip;        // one line shown briefly at the level's start; empty: none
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
    std::vector<Box> hazards;    // tagged "Death"
    std::vector<Box> obstacles;  // tagged "Obstacle"
    std::vector<Circle> roundObstacles;
    std::vector<Box> noDrawZones;
    std::vector<PreDrawnRail> preDrawnRails;
    std::vector<MovableObstacleSetup> movingObstacles;
    std::vector<BallSetup> balls;
    std::vector<PaperPlaneThrowerSetup> planeThrowers;
    std::vector<SlimeSetup> slimes;
    std::vector<HeartBreaker> heartBreakers;
    BuildingsSetup buildings;
    std::vector<Stroke> solution;

    // Pre-drawn rails get no gap filling: their authored points lie at most this far apart.
    static constexpr float MAX_RAIL_POINT_GAP = PreDrawnRail::MAX_POINT_GAP;

    // Throws engine::ContentError naming the file and the field; unknown keys, a key written twice
    // and a file over engine::JsonFile::MAX_BYTES are refused too.
    static LevelFile Load(const std::string& path);
    static LevelFile Parse(const std::string& name, const std::string& text);
    // A recording of strokes alone: {"solution": [strokes]} (a level file also qualifies).
    static std::vector<Stroke> LoadStrokes(const std::string& path);
    static std::vector<Stroke> LoadStrokes(const std::string& name, const std::string& text);
};

}  // namespace game
