// Rail building and stroke gathering: CreateMesh of a long stroke, AddPoint per point, and the
// allocations of a frame of stroke progress once a pooled rail's lists have grown.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/rail_object.hpp"

namespace {

using game::Vector3;

// A gentle wave from x = −2.5 rightwards, samples about `spacing` world units apart (at most 12 %
// more where the wave is steepest).
std::vector<Vector3> WavyStroke(int count, float spacing) {
    std::vector<Vector3> pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float x = -2.5f + i * spacing;
        pts.push_back({x, 0.5f * std::sin(x), 0});
    }
    return pts;
}

struct RailBench {
    engine::TestHarness h;
    game::Draw* draw = nullptr;
    game::RailObject* rail = nullptr;
    RailBench() {
        game::DrawSetup setup;
        setup.withArt = false;
        setup.poolSize = 1;
        draw = game::CreateDrawController(h.engine().persistentScene(), setup);
        rail = draw->railsObjects[0];
        h.Frame();
    }
};

// The whole build at the end of a stroke of 1,000 gathered points: new mesh, smoothing, ribbon,
// quads, uv, caps and, with range(0) = 1, the collider down to the physics library's chain (built
// when the world next flushes, which a step or a query does first). range(0) = 0 detaches the
// collider to show the rail's own share.
void BM_CreateMesh1000Points(benchmark::State& state) {
    RailBench b;
    const bool withCollider = state.range(0) != 0;
    if (!withCollider) b.rail->meshCollider.Reset();
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(b.h.engine());
    const std::vector<Vector3> stroke = WavyStroke(1000, 0.02f);
    for (auto _ : state) {
        b.rail->Init(0.09f, 0.01f, 1, b.draw);
        b.rail->points.assign(stroke.begin(), stroke.end());
        b.rail->gameObject().SetActive(true);
        b.rail->CreateMesh();
        world.Flush();
        benchmark::DoNotOptimize(b.rail->mesh->triangles.data());
        // Untimed: in play a rail lives through physics steps before it is hidden (one hidden in the
        // step it was built is removed after that step: bench_physics, BM_RailBuiltAndHiddenInOneStep).
        state.PauseTiming();
        world.FixedStep(0.02f);
        b.rail->gameObject().SetActive(false);
        state.ResumeTiming();
    }
    state.counters["vertices"] = static_cast<double>(b.rail->mesh->vertices.size());
}
BENCHMARK(BM_CreateMesh1000Points)->ArgName("collider")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Pointer samples as a player's finger gives them; range(0) is the distance between samples in
// hundredths of a unit: 12 adds each sample as it comes, 50 fills about 20 points per sample.
void BM_AddPoint(benchmark::State& state) {
    RailBench b;
    const std::vector<Vector3> samples = WavyStroke(1000, static_cast<float>(state.range(0)) / 100.0f);
    b.rail->Init(0.09f, 0.01f, 1, b.draw);
    for (const Vector3& p : samples) b.rail->AddPoint(p);  // grow the list once
    long pointsAdded = 0;
    for (auto _ : state) {
        b.rail->Init(0.09f, 0.01f, 1, b.draw);
        for (const Vector3& p : samples) b.rail->AddPoint(p);
        pointsAdded += static_cast<long>(b.rail->points.size());
    }
    state.SetItemsProcessed(pointsAdded);
    state.counters["ns_per_point"] = benchmark::Counter(
        static_cast<double>(pointsAdded), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["points_per_stroke"] = static_cast<double>(b.rail->points.size());
}
BENCHMARK(BM_AddPoint)->Arg(12)->Arg(50);

// One engine frame with the pointer moving during a stroke. Strokes repeat the same path on the
// same pooled rail, so its lists have already grown; only progress frames are counted.
void BM_StrokeProgressFrame(benchmark::State& state) {
    engine::TestHarness h;
    engine::Scene& scene = h.engine().persistentScene();
    auto* camGo = scene.CreateGameObject("Camera");
    camGo->transform().localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<engine::Camera>();
    game::DrawSetup setup;
    setup.withArt = false;
    game::Draw* draw = game::CreateDrawController(scene, setup);
    draw->Init(cam, 1);
    draw->EnableDraw();
    h.Frame();

    constexpr int FRAMES_PER_STROKE = 240;
    const std::vector<Vector3> path =
        WavyStroke(FRAMES_PER_STROKE, 5.0f / FRAMES_PER_STROKE);  // across the screen
    auto screen = [&](Vector3 w) {
        const engine::Vector3 s = cam->WorldToScreenPoint(w);
        return engine::Vector2{s.x, s.y};
    };
    auto startStroke = [&] {
        h.PointerUp(screen(path.back()));
        h.Frame();
        draw->Restart();
        h.PointerDown(screen(path[0]));
        h.Frame();
    };
    for (int warm = 0; warm < 2; ++warm) {
        startStroke();
        for (int i = 1; i < FRAMES_PER_STROKE; ++i) {
            h.PointerMove(screen(path[static_cast<size_t>(i)]));
            h.Frame();
        }
    }
    startStroke();

    int i = 1;
    long allocs = 0;
    for (auto _ : state) {
        if (i == FRAMES_PER_STROKE) {
            state.PauseTiming();
            startStroke();
            i = 1;
            state.ResumeTiming();
        }
        h.PointerMove(screen(path[static_cast<size_t>(i++)]));
        const long before = bench::allocations;
        h.Frame();
        allocs += bench::allocations - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StrokeProgressFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
