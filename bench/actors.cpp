// Simulation cost of the busiest level a player meets: every kind of actor active and both hearts
// riding rails, measured per frame without rendering, with the heap allocations per frame. The only
// allocations left are the physics module's when a thrower's plane comes out of the pool (its
// collider rejoins the world); frames without a throw allocate nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/physics.hpp"
#include "src/actors/bad_character.hpp"
#include "src/actors/bad_heart_controller.hpp"
#include "src/actors/ball_piece.hpp"
#include "src/actors/block_pieces.hpp"
#include "src/actors/buildings_piece.hpp"
#include "src/actors/character_pieces.hpp"
#include "src/actors/dst_character.hpp"
#include "src/actors/good_heart_controller.hpp"
#include "src/actors/heart_breaker_piece.hpp"
#include "src/actors/heart_pieces.hpp"
#include "src/actors/movable_obstacle_piece.hpp"
#include "src/actors/paper_plane_thrower_piece.hpp"
#include "src/actors/rail_entity.hpp"
#include "src/actors/slime_piece.hpp"
#include "src/actors/src_character.hpp"
#include "src/actors/star.hpp"
#include "src/actors/star_piece.hpp"
#include "src/actors/wrong_character.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"
#include "src/level/data/gameplay_config.hpp"
#include "src/level/play/level_controller.hpp"

namespace {

using namespace game;

// Registering and loading the scene both use this number, so the two calls in the benchmark cannot
// drift apart.
constexpr int LEVEL = 6;

// A ring the hearts ride round on its inside: they never reach an end, so every frame is a riding
// frame.
std::vector<Vector3> Ring(Vector3 center, float radius, float fromDegrees, int points) {
    // The points run clockwise over 330 degrees, which leaves a 30 degree gap. With fromDegrees
    // −90 and 120 points, the first lies at the bottom of the ring, each next one about 2.8
    // degrees further on, and the last at −420, the same direction as −60. The division by points
    // − 1 puts the last point exactly on the end of the arc, and needs at least two points.
    std::vector<Vector3> pts;
    for (int i = 0; i < points; ++i) {
        const float a = (fromDegrees - 330.0f * i / (points - 1)) * engine::DEG_TO_RAD;
        pts.push_back(center + Vector3{std::cos(a), std::sin(a), 0} * radius);
    }
    return pts;
}

// Sets only the centre and the size; every other field keeps the default of BoxSetup.
BoxSetup Box(Vector3 center, Vector3 size) {
    BoxSetup b;
    b.center = center;
    b.size = size;
    return b;
}

// The pointers stay null until Build has run as the scene's loader. They do not own what they
// point to: the objects are created in the scene. The config sits here because the level is
// initialised with its address.
struct HeavyLevel {
    LevelController* level = nullptr;
    GoodHeartController* good = nullptr;
    BadHeartController* bad = nullptr;
    GameplayConfig config;

    void Build(engine::Scene& s) {
        level = s.CreateGameObject("LevelController")->AddComponent<LevelController>();
        CreateDrawController(s, {});
        // Each ring is centred 0.4 above the start of its heart, so with radius 0.9 its lowest
        // point lies 0.5 below the heart, straight along the downward throw direction.
        for (Vector3 c : {Vector3{-1.4f, 1, 0}, Vector3{1.4f, 1, 0}}) {
            PreDrawnRail ring;
            ring.points = Ring(c, 0.9f, -90, 120);
            ring.gameplayLine = false;
            level->preDrawnRailObjects.push_back(CreatePreDrawnRail(s, ring));
        }
        HeartSetup heart;
        // These limits lie far outside the layout, whose coordinates stay within about 5 units of
        // the origin.
        heart.limits = {-100, 100, -100, 100};
        heart.throwDirection = {0, -1, 0};
        heart.position = {-1.4f, 0.6f, 0};
        good = CreateGoodHeart(s, heart);
        // One setup serves both hearts: only the position changes between the two calls, so they
        // share limits and throw direction.
        heart.position = {1.4f, 0.6f, 0};
        bad = CreateBadHeart(s, heart);
        level->goodHeart = good;
        level->badHeart = bad;
        level->outsideMarker = CreateOutsideMarker(s, 4.5f, false);
        level->outsideMarkerBadHeart = CreateOutsideMarker(s, 4.5f, true);
        level->srcCharacter = CreateSrcCharacter(s, {{-2, 3.5f, 0}, true});
        level->badCharacter = CreateBadCharacter(s, {{2, 3.5f, 0}, false});
        level->dstCharacter = CreateDstCharacter(s, {{0, -4, 0}, true});
        // This reads the rail entities out of both hearts, so it has to come after their creation.
        // The stars are appended below; the obstacles, throwers and slime are not put in this
        // list.
        level->gameplayElements = {good,
                                   good->railEntity.get(),
                                   bad,
                                   bad->railEntity.get(),
                                   level->srcCharacter,
                                   level->badCharacter,
                                   level->dstCharacter,
                                   CreateWrongCharacter(s, {{-2, -2.5f, 0}, true}),
                                   CreateWrongCharacter(s, {{2, -2.5f, 0}, false})};
        for (Vector3 p : {Vector3{-1.4f, 1, 0}, Vector3{1.4f, 1, 0}, Vector3{0, 3, 0}})
            level->gameplayElements.push_back(CreateStar(s, p));
        // Both rows use the same centres, x = −2.5, −0.8, 0.9 and 2.6, with the hazards 1.2 below
        // the obstacles.
        for (int i = 0; i < 4; ++i) CreateHazard(s, Box({-2.5f + i * 1.7f, -4.8f, 0}, {1.4f, 0.4f, 0}));
        for (int i = 0; i < 4; ++i) CreateObstacle(s, Box({-2.5f + i * 1.7f, -3.6f, 0}, {1.0f, 0.3f, 0}));
        CircleSetup bumper;
        bumper.center = {0, 1, 0};
        bumper.radius = 0.3f;
        CreateRoundObstacle(s, bumper);
        MovableObstacleSetup stream;
        stream.position = {0, 2, 0};
        stream.fragments = {{0, 0, 0}, {0, -1, 0}, {0, -2, 0}, {0, -3, 0}};
        stream.limitY = -3.5f;
        stream.respawn = {0, 0.5f, 0};
        CreateMovableObstacle(s, stream);
        for (float x : {-0.6f, 0.6f}) CreateObstacleBall(s, {{x, -3.0f, 0}, 0.25f, 60, 6});
        // The two throwers share their timings and differ only in side and in the mirrored flag.
        for (bool mirrored : {false, true}) {
            PaperPlaneThrowerSetup thrower;
            thrower.position = {mirrored ? 2.4f : -2.4f, -1, 0};
            thrower.mirrored = mirrored;
            thrower.waitTime = 0.7f;
            thrower.timeToThrow = 0.3f;
            thrower.startWithAction = true;
            CreatePaperPlaneThrower(s, thrower);
        }
        CreateSlime(s, {{0, -1.5f, 0}});
        HeartBreakerSetup breaker;
        breaker.area = Box({0, 4.2f, 0}, {1, 0.5f, 0});
        // The breaker is handed the good heart, so it cannot be created before it.
        CreateHeartBreaker(s, breaker, good);
        BuildingsSetup buildings;
        buildings.colliders = {Box({-2.3f, -1.2f, 0}, {0.6f, 1.2f, 0}),
                               Box({2.3f, -1.2f, 0}, {0.6f, 1.2f, 0})};
        buildings.exitTriggers = {Box({0, 4.6f, 0}, {0.6f, 0.6f, 0})};
        level->buildingsController = CreateBuildings(s, buildings);
    }
};

// The library chooses the iteration count and may call this several times; each call builds its
// own harness and level and repeats the warm-up outside the timed loop.
void BM_HeavyLevelFrame(benchmark::State& state) {
    engine::TestHarness h;
    HeavyLevel heavy;
    // The lambda holds heavy by reference and fills it while the scene loads, which is why
    // heavy.level can be used right after the load.
    h.engine().catalogue().Register(LEVEL, "heavy", [&](engine::Scene& s) { heavy.Build(s); });
    h.engine().LoadSceneImmediately(LEVEL);
    heavy.level->Init(nullptr, &heavy.config);
    // The config stores gravity as a downward amount, hence the minus sign.
    engine::Physics::SetGravity({0, -heavy.config.gravity, 0});
    heavy.level->OnLineDrawn();  // both hearts thrown
    h.Frames(600);               // past every first-time cost: rides, planes in flight, balls bouncing
    // Read after the warm-up, so that building the level and the first 600 frames do not enter the
    // average.
    const long before = bench::allocations;
    long riding = 0, allocatingFrames = 0;
    for (auto _ : state) {
        const long frameStart = bench::allocations;
        h.Frame();
        // The comparison adds 0 or 1: a frame with ten allocations still counts as one allocating
        // frame.
        allocatingFrames += bench::allocations != frameStart;
        // Both hearts are counted, so hearts_riding is 2 when both ride in every measured frame
        // and lower when either leaves its rail.
        riding += heavy.good->railEntity->IsOverLine() + heavy.bad->railEntity->IsOverLine();
    }
    // This has to stay the first counter written: adding an entry to the counters map allocates,
    // and an earlier one would be included in the difference read here.
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
    state.counters["allocating_frames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(state.iterations());
    state.counters["hearts_riding"] = static_cast<double>(riding) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeavyLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
