// The longest rail a stroke can make: 10,000 points (the point cap) 0.1 units apart, zigzagging
// across the whole play field, so that its ribbon overlaps itself everywhere. Measures the frame
// that draws it (steady) and the frame that builds it when the stroke ends (release: the mesh,
// the collider and the first draw), side by side with the minimal SDL2 program.
// - vs_minimal_sdl: the steady frame's cost over the reference's for the same output pixels
//   (`pixels`: the frame's clear and the pixels the rail covers, each counted once).
// - vs_minimal_sdl_drawn: over the reference drawing as many pixels as the ribbon's triangles
//   cover one over another (`drawn_pixels`, what a rail painted triangle by triangle paints).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "minimal_sdl.hpp"
#include "src/drawing/draw.hpp"
#include "src/drawing/draw_setup.hpp"
#include "src/drawing/draw_utils.hpp"
#include "src/drawing/rail_object.hpp"

namespace {

using game::Vector3;

// Rows 5.2 units wide, one point every 0.1 across, each row a little lower than the last. With a
// `wave`, the rows swing up and down by that much (a careless scribble: curved everywhere, so
// that no stretch of the ribbon is straight).
std::vector<Vector3> Zigzag(float wave = 0) {
    std::vector<Vector3> pts;
    const size_t count = game::DrawUtils::MAX_STROKE_POINTS;
    const int perRow = 52;
    const float rowStep = 8.8f / (static_cast<float>(count) / perRow);
    for (size_t i = 0; i < count; ++i) {
        const int row = static_cast<int>(i / perRow), k = static_cast<int>(i % perRow);
        const float x = -2.6f + 0.1f * static_cast<float>(row % 2 ? perRow - 1 - k : k);
        const float y = 4.4f - rowStep * static_cast<float>(row) - rowStep * k / perRow;
        pts.push_back({x, y + wave * std::sin(2.3f * x + 0.7f * static_cast<float>(row)), 0});
    }
    return pts;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void LongStroke(benchmark::State& state, int width, int height, float wave = 0) {
    engine::TestHarness h;
    engine::RenderConfig rc;
    rc.headless = true;
    rc.width = width;
    rc.height = height;
    auto* render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), rc));
    engine::Scene& scene = h.engine().persistentScene();
    scene.CreateGameObject("Camera")->AddComponent<engine::Camera>()->transform().localPosition = {0, 0, -10};
    game::DrawSetup setup;
    setup.poolSize = 1;
    game::Draw* draw = game::CreateDrawController(scene, setup);
    game::RailObject* rail = draw->railsObjects[0];
    const std::vector<Vector3> stroke = Zigzag(wave);
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(h.engine());
    auto release = [&] {
        rail->Init(setup.width, setup.dstToNewPoint, 1e6f, draw);  // never fades within the run
        rail->points.assign(stroke.begin(), stroke.end());
        rail->gameObject().SetActive(true);
        rail->CreateMesh();
        world.Flush();
        h.Frame();
    };
    release();
    for (int i = 0; i < 10; ++i) h.Frame();  // pictures uploaded, buffers at their size

    for (auto _ : state) h.Frame();
    const double pixels = render->lastFrameStats().pixels;
    const double drawnPixels = pixels + render->lastFrameStats().coatOverlapPixels;
    state.counters["pixels"] = pixels;
    state.counters["drawn_pixels"] = drawnPixels;
    state.counters["triangles"] = render->lastFrameStats().triangles;

    // Side by side, alternating, so that all three see the same machine.
    bench::MinimalSdlQuads reference(width, height);
    double steady = 1e9, released = 1e9, minimal = 1e9, minimalDrawn = 1e9;
    for (int round = 0; round < 5; ++round) {
        auto t = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) h.Frame();
        steady = std::min(steady, Seconds(t) / 5);
        rail->gameObject().SetActive(false);
        h.Frame();
        t = std::chrono::steady_clock::now();
        release();
        released = std::min(released, Seconds(t));
        t = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) reference.Frame(pixels);
        minimal = std::min(minimal, Seconds(t) / 5);
        t = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) reference.Frame(drawnPixels);
        minimalDrawn = std::min(minimalDrawn, Seconds(t) / 5);
    }
    state.counters["steady_ms"] = steady * 1e3;
    state.counters["release_ms"] = released * 1e3;
    state.counters["release_over_steady_ms"] = (released - steady) * 1e3;
    state.counters["minimal_sdl_ms"] = minimal * 1e3;
    state.counters["vs_minimal_sdl"] = steady / minimal;
    state.counters["minimal_sdl_drawn_ms"] = minimalDrawn * 1e3;
    state.counters["vs_minimal_sdl_drawn"] = steady / minimalDrawn;
}

void BM_LongStroke1080x1920(benchmark::State& state) {
    LongStroke(state, 1080, 1920);
}
void BM_LongStroke270x480(benchmark::State& state) {
    LongStroke(state, 270, 480);
}
void BM_LongScribble1080x1920(benchmark::State& state) {
    LongStroke(state, 1080, 1920, 0.3f);
}
void BM_LongScribble270x480(benchmark::State& state) {
    LongStroke(state, 270, 480, 0.3f);
}
BENCHMARK(BM_LongStroke1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongStroke270x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongScribble1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongScribble270x480)->Unit(benchmark::kMillisecond);

}  // namespace
