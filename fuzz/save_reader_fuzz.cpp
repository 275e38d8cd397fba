// Feeds arbitrary bytes to the save reader. It must never crash, read out of bounds or allocate
// beyond what the input justifies (run with -malloc_limit_mb), and whatever it accepts must come
// back unchanged through our own writer and reader.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "src/progression/save_codec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::GameState state;
    if (!game::SaveCodec::Decode(std::span<const uint8_t>(data, size), state)) return 0;
    const std::vector<uint8_t> written = game::SaveCodec::Encode(state);
    game::GameState again;
    // Bytes, not values, are compared: a float may be a NaN.
    if (!game::SaveCodec::Decode(written, again) || game::SaveCodec::Encode(again) != written)
        __builtin_trap();
    return 0;
}
