// Every shipped level played from its recorded solution as a player meets it: real level scenes,
// drawn into the headless 1080 × 1920 target, with the game's audio on the loopback device. Per
// level: median and worst frame (simulation, drawing and audio), heap allocations per frame and
// the share of frames that allocate.
//
// Frames are split into steady ones and event ones (a stroke ends, an object or component is
// created or destroyed, or a sound starts). Steady frames must allocate nothing
// (steady_allocating_frames 0); event frames allocate a bounded amount (event_allocs_max).
// Measurement starts with the first frame of the running level and ends 1.5 s after its outcome,
// before the next level loads.
//
// HEARTRAIL_ALLOC_TRACE=1 prints the call stacks of every allocation of a steady frame to stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "alloc_counter.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/test_harness.hpp"
#include "engine/render/render_system.hpp"
#include "src/app/boot.hpp"
#include "src/app/level_start.hpp"
#include "src/app/solution_starter.hpp"
#include "src/audio/game_audio.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/level/play/level_catalogue.hpp"
#include "src/level/play/level_controller.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using State = game::LevelController::State;

// Simulated seconds, turned into a number of frames in Play. A run without an outcome by then ends
// with won still false.
constexpr float TIME_LIMIT = 30.0f;
// Counted from the frame after the one that shows the outcome, so exactly this many more frames
// are played unless the time limit comes first.
constexpr int FRAMES_AFTER_OUTCOME = 90;

// Play counts the first two states as won and the other three as lost. An outcome state left out
// of this list would keep a run going to the time limit.
bool Decided(State s) {
    return s == State::RUNNING_WIN_ANIMATION || s == State::LEVEL_PASSED ||
           s == State::RUNNING_DEATH_ANIMATION || s == State::RUNNING_WRONG_CHARACTER_ANIMATION ||
           s == State::RUNNING_BAD_HEART_ANIMATION;
}

// What exists: changes when an object or component is created or destroyed.
struct Census {
    size_t objects = 0;
    size_t components = 0;
    // The counts alone would miss one object destroyed and another created in the same frame, so
    // the addresses are folded in too. XOR and addition do not depend on order, so merely
    // reordering a list does not look like a change.
    uintptr_t mix = 0;
    bool operator==(const Census&) const = default;

    // Walks the persistent scene and each loaded one. Play calls it outside the measured span of a
    // frame, so its cost enters neither the times nor the allocation counts.
    static Census Of(engine::Engine& e) {
        Census c;
        auto add = [&](const engine::Scene& s) {
            for (const auto& go : s.objects()) {
                ++c.objects;
                c.mix ^= reinterpret_cast<uintptr_t>(go.get()) * 0x9E3779B97F4A7C15ull;
                for (const auto& comp : go->components()) {
                    ++c.components;
                    c.mix += reinterpret_cast<uintptr_t>(comp.get());
                }
            }
        };
        add(e.persistentScene());
        for (const auto& s : e.loadedScenes()) add(*s);
        return c;
    }
};

// The results of one run. If the level cannot be booted or does not start, Play returns them as
// they stand here: no frames and not won.
struct Figures {
    std::vector<double> frameMs;
    long allocations = 0;
    int allocatingFrames = 0;
    int eventFrames = 0;
    int steadyAllocatingFrames = 0;
    long steadyAllocations = 0;
    // The largest count of a single event frame, not a sum.
    long eventAllocationsMax = 0;
    int rejectedCalls = 0;
    bool won = false;
};

// Each call builds a fresh engine, so nothing carries over from one level to the next. Rendering
// and audio are installed before the scenes are registered and the level booted; the solution
// starter then supplies the strokes, and the loop measures frame by frame.
Figures Play(int levelNumber, const std::vector<game::LevelFile::Stroke>& solution) {
    Figures f;
    engine::TestHarness h;
    engine::RenderConfig rc;
    rc.headless = true;
    auto* render = h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), rc));
    engine::AudioConfig ac;
    ac.sampleRate = game::AUDIO_SAMPLE_RATE;
    game::InstallGameAudio(h.engine(), ac);
    auto* audio = h.engine().GetSystem<engine::AudioSystem>();
    game::RegisterScenes(h.engine());
    if (!game::BootLevel(h.engine(), levelNumber)) return f;
    game::SolutionStarter::Create(h.engine(), solution, levelNumber);

    game::LevelController* level = game::RunUntilLevelStarts(h);
    if (!level) return f;

    // Taken just before the loop, so that objects and sounds from loading do not make the first
    // measured frame an event.
    Census census = Census::Of(h.engine());
    long sounds = audio ? audio->soundsStarted() : 0;
    const int maxFrames = static_cast<int>(TIME_LIMIT / engine::TestHarness::FRAME_STEP);
    // Tracing is off when the variable is unset, empty or begins with 0, and on for any other
    // value.
    const bool trace = [] {
        const char* v = std::getenv("HEARTRAIL_ALLOC_TRACE");
        return v && *v && *v != '0';
    }();
    int afterOutcome = -1;
    for (int frame = 0; frame < maxFrames && afterOutcome < FRAMES_AFTER_OUTCOME; ++frame) {
        const long before = bench::allocations.load(std::memory_order_relaxed);
        if (trace) bench::traces.Start();
        // The clock encloses the frame alone, leaving trace set-up and all bookkeeping untimed.
        const auto start = Clock::now();
        h.Frame();
        const auto end = Clock::now();
        bench::traces.Stop();
        // The difference is taken before the push_back below, which may itself allocate when the
        // vector grows.
        const long allocs = bench::allocations.load(std::memory_order_relaxed) - before;

        f.frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        f.allocations += allocs;
        f.allocatingFrames += allocs > 0 ? 1 : 0;
        f.rejectedCalls += render->lastFrameStats().rejectedCalls;

        const Census now = Census::Of(h.engine());
        const long nowSounds = audio ? audio->soundsStarted() : 0;
        // Any one of the three signs is enough. Without an audio system both sound counts stay 0,
        // and only the pointer and the census decide.
        const bool event = h.engine().input().pointerUp || !(now == census) || nowSounds != sounds;
        // Moved on every frame, so a change marks only the frame it happened in; otherwise all
        // later frames would be events as well.
        census = now;
        sounds = nowSounds;
        if (event) {
            ++f.eventFrames;
            f.eventAllocationsMax = std::max(f.eventAllocationsMax, allocs);
        } else if (allocs > 0) {
            // A frame with 3 allocations and no event adds 1 here and 3 to the sum below. Had a
            // component been created in it, it would only have raised the event maximum to at
            // least 3.
            ++f.steadyAllocatingFrames;
            f.steadyAllocations += allocs;
            // Start clears the record before each frame, so this prints stacks of this frame only,
            // after the clock and the counter have been read.
            if (trace) {
                std::fprintf(stderr, "== level %d, steady frame %d: %ld allocations\n", levelNumber, frame,
                             allocs);
                bench::traces.Print(stderr);
            }
        }

        // The outcome is judged once, in the first frame that shows it; later state changes cannot
        // alter won.
        if (afterOutcome >= 0) {
            ++afterOutcome;
        } else if (Decided(level->GetState())) {
            f.won =
                level->GetState() == State::RUNNING_WIN_ANIMATION || level->GetState() == State::LEVEL_PASSED;
            afterOutcome = 0;
        }
    }
    return f;
}

// Takes the vector by value, so sorting leaves the caller's frames in play order. The index is
// rounded to the nearest rank: 5 values at q = 0.5 give index 2, and 4 values give 1.5, rounded up
// to 2. q must lie between 0 and 1.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

// The counters describe the last run; each level is registered with a single iteration, so that is
// the only one.
void BM_PlaySolution(benchmark::State& state, int levelNumber) {
    const auto& solution = game::LevelCatalogue::Get().FileOf(levelNumber).solution;
    Figures f;
    for (auto _ : state) {
        f = Play(levelNumber, solution);
        double total = 0;
        for (double ms : f.frameMs) total += ms;
        // Manual time is given in seconds and holds just the summed frame times, without engine
        // start-up and loading.
        state.SetIterationTime(total / 1000.0);
    }
    // At least 1, so that a level that never started reports zeros instead of dividing by zero.
    const double frames = static_cast<double>(std::max<size_t>(1, f.frameMs.size()));
    const double median = Percentile(f.frameMs, 0.5);
    const double worst = f.frameMs.empty() ? 0 : *std::max_element(f.frameMs.begin(), f.frameMs.end());
    state.counters["frames"] = static_cast<double>(f.frameMs.size());
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = worst;
    state.counters["worst_over_median_ms"] = worst - median;
    state.counters["allocs_per_frame"] = static_cast<double>(f.allocations) / frames;
    state.counters["allocating_pct"] = 100.0 * f.allocatingFrames / frames;
    state.counters["event_frames"] = f.eventFrames;
    state.counters["event_allocs_max"] = static_cast<double>(f.eventAllocationsMax);
    state.counters["steady_allocating_frames"] = f.steadyAllocatingFrames;
    state.counters["steady_allocs"] = static_cast<double>(f.steadyAllocations);
    state.counters["rejected_calls"] = f.rejectedCalls;
    state.counters["won"] = f.won ? 1 : 0;
}

// The counter must see every way the process asks for memory: one count per call.
void BM_AllocationCounterSeesEveryForm(benchmark::State& state) {
    int counted = 0, forms = 0;
    for (auto _ : state) {
        counted = forms = 0;
        // Requires a difference of exactly 1: a form that is counted twice fails just like one
        // that is missed.
        auto once = [&](auto&& allocateAndFree) {
            ++forms;
            const long before = bench::allocations.load();
            allocateAndFree();
            counted += bench::allocations.load() - before == 1 ? 1 : 0;
        };
        // Through volatile pointers, so that no allocation is elided.
        void* volatile p = nullptr;
        once([&] { p = std::malloc(24), std::free(p); });
        once([&] { p = std::calloc(3, 8), std::free(p); });
        once([&] { p = std::realloc(nullptr, 24), std::free(p); });
        once([&] { p = std::aligned_alloc(64, 128), std::free(p); });
        // posix_memalign writes through a void**, to which the address of the volatile pointer
        // does not convert, so this form uses a local one.
        once([&] {
            void* q = nullptr;
            if (posix_memalign(&q, 64, 128) == 0) std::free(q);
        });
        once([&] { p = ::operator new(24), ::operator delete(p); });
        once([&] { p = ::operator new[](24), ::operator delete[](p); });
        once([&] { p = ::operator new(24, std::nothrow), ::operator delete(p); });
        // Memory from an aligned new must go back through the delete that takes the same
        // alignment.
        once([&] {
            p = ::operator new (24, std::align_val_t{64}), ::operator delete (p, std::align_val_t{64});
        });
        once([&] {
            p = ::operator new[](24, std::align_val_t{64}, std::nothrow);
            ::operator delete[](p, std::align_val_t{64});
        });
        once([&] { benchmark::DoNotOptimize(std::make_unique<int[]>(8)); });
    }
    state.counters["forms"] = forms;
    state.counters["forms_counted"] = counted;
    // A single miscounted form turns the benchmark into an error, since the allocation figures of
    // the levels rest on this counter.
    if (counted != forms) state.SkipWithError("the allocation counter misses a form of allocation");
}
// The check is exact rather than statistical, so one pass is enough.
BENCHMARK(BM_AllocationCounterSeesEveryForm)->Iterations(1);

// The number of levels is known only at run time, so this initialiser registers one benchmark per
// level before main starts. Levels count from 1, and single digits are padded (level_03, level_12)
// so that names sort in level order.
const bool registered = [] {
    const int levels = static_cast<int>(game::LevelCatalogue::Get().files().size());
    for (int n = 1; n <= levels; ++n)
        benchmark::RegisterBenchmark(
            ("BM_PlaySolution/level_" + std::string(n < 10 ? "0" : "") + std::to_string(n)).c_str(),
            BM_PlaySolution, n)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    // The value carries no information; it only gives the constant something to be initialised
    // with, which makes the lambda run.
    return true;
}();

}  // namespace
