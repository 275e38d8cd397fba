#include "engine/audio/synth/synth_math.hpp"

#include <array>

namespace engine::synth {

namespace {
constexpr int TABLE_SIZE = 4096;

const std::array<float, TABLE_SIZE + 1>& SineTable() {
    static const std::array<float, TABLE_SIZE + 1> table = [] {
        std::array<float, TABLE_SIZE + 1> t{};
        for (int i = 0; i <= TABLE_SIZE; ++i) t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / TABLE_SIZE));
        return t;
    }();
    return table;
}
}  // namespace

float SinTurns(float phase) {
    const auto& table = SineTable();
    phase -= std::floor(phase);
    const float x = phase * TABLE_SIZE;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

}  // namespace engine::synth
