// Cost of the animators a level runs every frame, and that a steady frame allocates nothing.
#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "engine/animation/animation_curve.hpp"
#include "engine/animation/animation_events.hpp"
#include "engine/animation/animator.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

// Chains of a root and two nested children get an animator on the root and sprite renderers on the
// children, and are then stepped either through whole engine frames or by advancing one animator
// directly. Both of these benchmarks create the harness before their first chain and warm up
// before reading the allocation baseline, so loading pictures stays out of the counters. The last
// benchmark needs no harness and samples a bare curve.
engine::Animator* Actor(const char* controller, const char* a, const char* b) {
    engine::GameObject* root = engine::CreateGameObject(controller);
    engine::GameObject* mid = engine::CreateGameObject(a, &root->transform());
    engine::GameObject* leaf = engine::CreateGameObject(b, &mid->transform());
    mid->AddComponent<engine::SpriteRenderer>();
    leaf->AddComponent<engine::SpriteRenderer>();
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(controller));
    // Empty handlers give both events a receiver without adding work of their own to the
    // measurement.
    engine::AnimationEvents::On(*root).Register(*animator, "HeartBeat", [] {});
    engine::AnimationEvents::On(*root).Register(*animator, "Tint", [] {});
    return animator;
}

// A busy level: two hearts, four characters, three stars and a thrower, all animating their
// sprite renderers, with triggers flipping the hearts between their loops every few frames.
void BM_LevelAnimatorsFrame(benchmark::State& state) {
    engine::TestHarness h;
    engine::Animator* hearts[] = {Actor("heart_good", "Sprite", "Picture"),
                                  Actor("heart_bad", "Sprite", "Picture")};
    Actor("character_src", "Body", "Face");
    Actor("character_bad", "Body", "Face");
    engine::Animator* dst = Actor("character_dst", "Body", "Face");
    Actor("character_wrong", "Body", "Face");
    for (int i = 0; i < 3; ++i) Actor("star", "Picture", "Unused");
    engine::Animator* thrower = Actor("paper_plane_thrower", "Body", "Unused");
    dst->SetTrigger("LEVEL_PASSED");
    long frame = 0;
    auto step = [&] {
        // The hearts flip on every seventh frame: GOING_UP at 7, NORMAL at 14, GOING_UP again at
        // 21. The counter runs on from the warm-up into the measured loop, so the rhythm is not
        // broken between them.
        if (++frame % 7 == 0)
            for (auto* heart : hearts) heart->SetTrigger(frame % 14 == 0 ? "NORMAL" : "GOING_UP");
        if (frame % 90 == 0) thrower->SetTrigger("THROW");
        h.Frame();
    };
    // 400 steps contain 57 heart flips and four throws, at frames 90, 180, 270 and 360.
    for (int i = 0; i < 400; ++i) step();  // every state shown once: each picture is loaded
    const long before = bench::allocations;
    for (auto _ : state) step();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelAnimatorsFrame)->Unit(benchmark::kMicrosecond);

void BM_AnimatorAdvance(benchmark::State& state) {
    engine::TestHarness h;
    engine::Animator* a = Actor("character_dst", "Body", "Face");
    for (int i = 0; i < 180; ++i) a->Advance(1.0f / 60.0f);  // a whole idle loop: its pictures loaded
    const long before = bench::allocations;
    for (auto _ : state) a->Advance(1.0f / 60.0f);
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AnimatorAdvance);

void BM_CurveEvaluate(benchmark::State& state) {
    engine::AnimationCurve c;
    // Sixteen keys from 0 to 1.5 with the values 0, 1, 2 repeating, so the curve keeps bending.
    for (int i = 0; i < 16; ++i) c.AddKey(i * 0.1f, static_cast<float>(i % 3));
    c.SetSmoothTangents();
    float t = 0, sum = 0;
    for (auto _ : state) {
        sum += c.Evaluate(t);
        // A step of 0.013 does not divide the key spacing of 0.1, so samples land at varying
        // places between keys. The wrap comes only after 1.6, so some samples also lie beyond the
        // last key.
        t = t > 1.6f ? 0 : t + 0.013f;
    }
    // Using the sum keeps the evaluations from being optimised away.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CurveEvaluate);

}  // namespace
