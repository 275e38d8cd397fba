/*
 * Builds one sine period plus a closing entry, so SinTurns can read table[i + 1] at the last index
 * without wrapping.
 */
#include "engine/audio/synth/synth_math.hpp"

namespace engine::synth::detail {

std::array<float, SINE_TABLE_SIZE + 1> MakeSineTable() {
    std::array<float, SINE_TABLE_SIZE + 1> t{};
    for (int i = 0; i <= SINE_TABLE_SIZE; ++i)
        t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / SINE_TABLE_SIZE));
    return t;
}

}  // namespace engine::synth::detail
