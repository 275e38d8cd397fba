// The audio controller's costs: start-up with every clip rendered and uploaded, a burst of 100
// PlayFX calls in one frame, and that playing allocates nothing on the heap after start-up.
#include <benchmark/benchmark.h>

#include <memory>

#include "alloc_counter.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/test_harness.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/audio/game_audio.hpp"
#include "src/audio/recipes/sound_recipes.hpp"

namespace {

using game::AudioFXType;

constexpr AudioFXType EFFECTS[] = {AudioFXType::SFX_POP,          AudioFXType::SFX_BOING,
                                   AudioFXType::SFX_COLLECT_STAR, AudioFXType::SFX_BUTTON_CLICK,
                                   AudioFXType::SFX_WII_01,       AudioFXType::SFX_HEART_BEAT};

engine::AudioConfig Loopback() {
    engine::AudioConfig config;
    config.sampleRate = game::AUDIO_SAMPLE_RATE;
    return config;
}

void StopEverything(game::AudioController& audio) {
    for (auto& s : audio.audioSourcesControllers)
        if (s) s->Stop();
}

// From nothing to a controller whose every clip is rendered and uploaded.
void BM_AudioStartup(benchmark::State& state) {
    for (auto _ : state) {
        auto h = std::make_unique<engine::TestHarness>();
        benchmark::DoNotOptimize(game::InstallGameAudio(h->engine(), Loopback()));
        state.PauseTiming();  // tearing the engine down is not start-up
        h.reset();
        state.ResumeTiming();
    }
}

// Rendering the recipes alone, the bulk of start-up.
void BM_RenderAllRecipes(benchmark::State& state) {
    for (auto _ : state) {
        engine::TestHarness h;
        auto* system = h.engine().AddSystem(std::make_unique<engine::AudioSystem>(Loopback()));
        benchmark::DoNotOptimize(game::CreateGameSoundDatabase(game::GameMixer::Create(system->mixer())));
    }
}

void BM_RenderMenuMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(game::recipes::MenuMusic(game::AUDIO_SAMPLE_RATE));
}

// 100 sounds asked for in one frame: the pool takes the first ones, the rest are dropped.
void BM_PlayFX100InOneFrame(benchmark::State& state) {
    engine::TestHarness h;
    game::AudioController* audio = game::InstallGameAudio(h.engine(), Loopback());
    h.Frames(2);
    long allocations = 0;
    for (auto _ : state) {
        const long before = bench::allocations;
        for (int i = 0; i < 100; ++i) audio->PlayFX(EFFECTS[i % std::size(EFFECTS)]);
        allocations += bench::allocations - before;
        state.PauseTiming();
        h.Frame();
        StopEverything(*audio);
        state.ResumeTiming();
    }
    state.counters["allocs_per_100_PlayFX"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// Steady play: one sound per frame into a pool that frees itself, the frames mixed in between.
void BM_PlayFXEveryFrame(benchmark::State& state) {
    engine::TestHarness h;
    game::AudioController* audio = game::InstallGameAudio(h.engine(), Loopback());
    for (int i = 0; i < 120; ++i) {
        audio->PlayFX(EFFECTS[i % std::size(EFFECTS)]);
        h.Frame();
    }
    long i = 0, playAllocations = 0, frameAllocations = 0;
    for (auto _ : state) {
        long before = bench::allocations;
        ++i;
        audio->PlayFX(EFFECTS[i % std::size(EFFECTS)], i % 3 == 0);
        playAllocations += bench::allocations - before;
        before = bench::allocations;
        h.Frame();
        frameAllocations += bench::allocations - before;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["allocs_per_PlayFX"] = static_cast<double>(playAllocations) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(frameAllocations) / n;
}

}  // namespace

BENCHMARK(BM_AudioStartup)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenderAllRecipes)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_RenderMenuMusic)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PlayFX100InOneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayFXEveryFrame)->Unit(benchmark::kMicrosecond);
