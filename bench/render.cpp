// Cost of drawing a level-sized frame with the software renderer, and heap allocations of a
// steady frame (textures cached, vertex buffers reused, text rasterised only on change).
// The reference is a minimal SDL2 program: the same software renderer drawing blended textured
// quads with SDL_RenderCopy over as many pixels as the game's frame covers (every layer counted).
// vs_minimal_sdl is the game's cost per pixel over the reference's, measured side by side.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "minimal_sdl.hpp"

namespace {

using namespace engine;
using bench::MinimalSdlQuads;

// 40 sprites, 5 tiled rail ribbons of 200 points, a preview line of 100 points, a moving heart
// with a trail, a looping particle system and a HUD of 6 images and 4 labels.
void BuildLevelLikeScene() {
    auto* cam = CreateGameObject("camera");
    cam->transform().localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();

    auto picture = Texture::Solid(64, 64, {200, 120, 220, 255});
    // Eight columns by five rows: sprite 39 lands in column 7, row 4, at about (2.4, 3.2). All 40
    // share one texture.
    for (int i = 0; i < 40; ++i) {
        auto* go = CreateGameObject("sprite");
        go->transform().localPosition = {-2.5f + (i % 8) * 0.7f, -4.0f + (i / 8) * 1.8f, 0};
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite(picture);
        // Neighbours in a row get different orders (0, 1, 2, 0, ...), so the sprites are spread
        // over three sorting layers.
        r->sortingOrder = i % 3;
    }
    auto railTexture = Texture::Solid(32, 32, {255, 255, 255, 255});
    for (int k = 0; k < 5; ++k) {
        auto* go = CreateGameObject("rail");
        auto mesh = std::make_shared<Mesh>();
        const int points = 200;
        for (int i = 0; i < points; ++i) {
            const float x = -2.5f + 5.0f * i / points, y = -3.0f + 1.5f * k + 0.4f * std::sin(i * 0.1f);
            // Each point adds a lower vertex at index 2i and an upper one at 2i + 1, with matching
            // uv entries. The triangle indices below rely on this pairing.
            mesh->vertices.push_back({x, y - 0.1f, 0});
            mesh->vertices.push_back({x, y + 0.1f, 0});
            mesh->uv.push_back({static_cast<float>(i) / points, 0});
            mesh->uv.push_back({static_cast<float>(i) / points, 1});
        }
        // 200 points make 199 quads of two triangles that share the diagonal from 2q + 1 to 2q +
        // 2. For q = 0 the indices are 2, 0, 1 and 1, 3, 2.
        for (int q = 0; q < points - 1; ++q)
            for (int idx : {2 * q + 2, 2 * q, 2 * q + 1, 2 * q + 1, 2 * q + 3, 2 * q + 2})
                mesh->triangles.push_back(idx);
        go->AddComponent<MeshFilter>()->mesh = mesh;
        Material* m = go->AddComponent<MeshRenderer>()->material();
        m->SetTexture(Material::PropertyToID("_MainTex"), railTexture);
        // u runs from 0 to just under 1 along the rail, so a scale of 200 * 0.33 = 66 repeats the
        // texture about 66 times.
        m->SetTextureScale(Material::PropertyToID("_MainTex"), {points * 0.33f, 1});
        m->SetColor(Material::PropertyToID("_Tint"), {1, 1, 1, 0.8f});
    }
    auto* preview = CreateGameObject("preview")->AddComponent<LineRenderer>();
    std::vector<Vector3> pts;
    for (int i = 0; i < 100; ++i) pts.push_back({-2.5f + 0.05f * i, 3.5f + 0.3f * std::cos(i * 0.2f), 0});
    preview->SetPositions(pts);
    preview->SetWidth(0.1f);
    Material* pm = preview->material();
    const int animated = Material::PropertyToID("_AnimatedTex");
    // The sampled id must be the one that the texture, scale and scroll speed below are set under.
    pm->sampledTextureId = animated;
    pm->SetTexture(animated, railTexture);
    pm->SetTextureScale(animated, {100 * 0.33f, 1});
    pm->SetTextureScrollSpeed(animated, {-1, 0});

    // SteadyFrame finds this object by its name and moves it each frame, which gives the trail
    // something to follow.
    auto* heart = CreateGameObject("heart");
    heart->AddComponent<TrailRenderer>();
    auto* sparks = CreateGameObject("sparks")->AddComponent<ParticleSystem>();
    sparks->loop = true;
    sparks->rateOverTime = 30;
    sparks->Play();

    auto* canvasGo = CreateGameObject("hud");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    CreateGameObject("events")->AddComponent<EventSystem>();
    for (int i = 0; i < 10; ++i) {
        auto* go = CreateGameObject("hud item", &canvasGo->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->anchoredPosition = {20.0f + 100 * i, -20};
        rt->sizeDelta = {90, 90};
        // Items 0 to 5 are images and 6 to 9 are texts. The label index is i - 6, so the loop
        // bound and the label array must change together.
        if (i < 6) {
            go->AddComponent<Image>()->color = {1, 1, 1, 0.9f};
        } else {
            auto* t = go->AddComponent<Text>();
            static const char* const labels[] = {"Level 12", "3 / 3", "x 120", "Retry"};
            t->text = labels[i - 6];
        }
    }
}

// Returns the mean wall time of one call, so `frames` must be above zero.
double SecondsPerFrame(const std::function<void()>& frame, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

// Both sides must be at least 192: the reference lays out whole 192-pixel quads and takes a
// remainder by how many fit in the target.
void SteadyFrame(benchmark::State& state, int width, int height) {
    TestHarness h;
    RenderConfig rc;
    rc.headless = true;
    rc.width = width;
    rc.height = height;
    // The engine takes ownership of the render system. The plain pointer is kept only to read the
    // frame statistics later.
    auto* render = h.engine().AddSystem(std::make_unique<RenderSystem>(h.engine(), rc));
    BuildLevelLikeScene();
    auto* heart = h.engine().persistentScene().Find("heart");
    int frame = 0;
    // `frame` is captured by reference, so the heart continues along its circle of radius 2
    // through warm-up, timing and comparison. At 0.05 radians a step, one turn takes about 126
    // frames.
    auto step = [&] {
        heart->transform().localPosition = {2.0f * std::sin(frame * 0.05f), 2.0f * std::cos(frame * 0.05f),
                                            0};
        ++frame;
        h.Frame();
    };
    for (int i = 0; i < 120; ++i) step();  // warm: trail and particle buffers at their steady size
    // Read after the warm-up, so that scene building and first-time buffer growth stay out of the
    // count.
    const long before = bench::allocations;
    for (auto _ : state) step();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
    // These figures describe the last timed frame alone. Its pixel count also sets the reference's
    // workload, so it is read before the comparison.
    const DrawList::Stats stats = render->lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["rect_copies"] = stats.rects;
    state.counters["triangles"] = stats.triangles;
    state.counters["rejected_calls"] = stats.rejectedCalls;
    state.counters["pixels"] = stats.pixels;

    // Side by side, alternating, so that both see the same machine.
    MinimalSdlQuads reference(width, height);
    // The huge start values lose to the first real measurement. Keeping the lowest of five
    // ten-frame means drops rounds slowed by other work on the machine.
    double game = 1e9, minimal = 1e9;
    for (int round = 0; round < 5; ++round) {
        game = std::min(game, SecondsPerFrame(step, 10));
        minimal = std::min(minimal, SecondsPerFrame([&] { reference.Frame(stats.pixels); }, 10));
    }
    state.counters["ns_per_pixel"] = game * 1e9 / stats.pixels;
    state.counters["minimal_sdl_ns_per_pixel"] = minimal * 1e9 / stats.pixels;
    // Both times cover the same nominal pixel count, so it cancels out: 6 ms against 4 ms gives
    // 1.5.
    state.counters["vs_minimal_sdl"] = game / minimal;
}

void BM_SteadyFrameReference1080x1920(benchmark::State& state) {
    SteadyFrame(state, 1080, 1920);
}
void BM_SteadyFrameSmall270x480(benchmark::State& state) {
    // A quarter of the reference size on each side, so a sixteenth of the pixels with the same
    // scene: costs per object weigh more here.
    SteadyFrame(state, 270, 480);
}
BENCHMARK(BM_SteadyFrameReference1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteadyFrameSmall270x480)->Unit(benchmark::kMicrosecond);

// The reference on its own, over the pixels of one full 1080 × 1920 layer times state.range(0).
void BM_MinimalSdlQuads1080x1920(benchmark::State& state) {
    MinimalSdlQuads reference(1080, 1920);
    // With an argument of 2 this is 4,147,200 pixels. The clear counts as the first layer, and 57
    // quads of 36,864 pixels cover the second. Fifty fit the grid, and the last seven start again
    // shifted by one pixel.
    const double pixels = 1080.0 * 1920.0 * static_cast<double>(state.range(0));
    for (auto _ : state) reference.Frame(pixels);
    // The rate divides the pixels of all iterations by the elapsed time, and the invert flag turns
    // that into time per pixel.
    state.counters["ns_per_pixel"] =
        benchmark::Counter(pixels * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MinimalSdlQuads1080x1920)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
