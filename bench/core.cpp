// Frame-loop overhead and allocation-free hot paths of the engine core and timers.
#include <benchmark/benchmark.h>

#include "alloc_counter.hpp"
#include "engine/core/object_api.hpp"
#include "engine/core/test_harness.hpp"
#include "src/time/real_time_timer.hpp"

namespace {

// Three hot paths run with almost no work behind them, so that the time measured is mostly the
// engine's own: a frame over many components, an event raised to several handlers, and a running
// timer's update. Each benchmark finishes its setup first, then reads the allocation count and
// divides its growth by the iterations.
struct Trivial : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameOf1000Components(benchmark::State& state) {
    engine::TestHarness h;
    for (int i = 0; i < 1000; ++i) engine::CreateGameObject("c")->AddComponent<Trivial>();
    // First-time work for the new components happens here, ahead of the baseline.
    h.Frames(3);
    long before = bench::allocations;
    for (auto _ : state) h.Frame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOf1000Components)->Unit(benchmark::kMicrosecond);

void BM_RaiseEventWith10Subscribers(benchmark::State& state) {
    engine::Event<int> ev;
    // Holds the connections for the whole run; its own growth allocates before the baseline is
    // read.
    std::vector<engine::Connection> keep;
    int sum = 0;
    for (int i = 0; i < 10; ++i) keep.push_back(ev.Add([&sum](int v) { sum += v; }));
    long before = bench::allocations;
    for (auto _ : state) ev.Raise(1);
    benchmark::DoNotOptimize(sum);
    state.counters["allocs_per_raise"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaiseEventWith10Subscribers);

void BM_AdvanceRealTimeTimer(benchmark::State& state) {
    int calls = 0;
    // At 0.016 per update, 1e9 seconds would take over 62 billion updates, so the timer does not
    // finish during a run and each update takes the plain advancing path.
    game::RealTimeTimer t(1e9f, game::TimeUnit::SECONDS, false, [&calls] { ++calls; });
    t.RunTimer();
    long before = bench::allocations;
    for (auto _ : state) t.Update(0.016f);
    benchmark::DoNotOptimize(calls);
    state.counters["allocs_per_update"] =
        static_cast<double>(bench::allocations - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AdvanceRealTimeTimer);

}  // namespace
