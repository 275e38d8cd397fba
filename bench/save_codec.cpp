// Save file speed: encode and decode of a 24-level state, and a whole save including the flush
// to disk (what every pause costs).
#include "src/progression/save_codec.hpp"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/data_folder.hpp"
#include "src/progression/data_manager.hpp"

namespace {

game::GameState TwentyFourLevels() {
    game::GameState s;
    s.Init();
    s.timeManagerSG.lastDateTimeTicks = 637134336000000000;
    s.adsModuleSG.currentTimerInterstitials = 95.5f;
    for (int i = 1; i <= 24; ++i) s.playerProgressionSG.levelsStateSG.Add({i, i % 4, i < 24, true});
    s.playerProgressionSG.lastLevelUnlockedID = "level_24";
    return s;
}

void BM_Encode24Levels(benchmark::State& st) {
    const game::GameState state = TwentyFourLevels();
    std::vector<uint8_t> out;
    for (auto _ : st) {
        game::SaveCodec::Encode(state, out);
        benchmark::DoNotOptimize(out.data());
    }
    st.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_Encode24Levels)->Unit(benchmark::kMicrosecond);

void BM_Decode24Levels(benchmark::State& st) {
    const std::vector<uint8_t> file = game::SaveCodec::Encode(TwentyFourLevels());
    for (auto _ : st) {
        game::GameState state;
        bool ok = game::SaveCodec::Decode(file, state);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_Decode24Levels)->Unit(benchmark::kMicrosecond);

// Encode, write a temporary file, fsync it, rename it over "gameData.dat", fsync the folder.
void BM_SaveData24LevelsToDisk(benchmark::State& st) {
    std::string folder = (std::filesystem::temp_directory_path() / "heartrail-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        st.SkipWithError("mkdtemp failed");
        return;
    }
    engine::DataFolder::SetPath(folder);
    game::DataManager data;
    data.savedGame = std::make_unique<game::GameState>(TwentyFourLevels());
    for (auto _ : st) data.SaveData();
    engine::DataFolder::SetPath("");
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveData24LevelsToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
