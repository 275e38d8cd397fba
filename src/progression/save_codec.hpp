#pragma once
// "gameData.dat" <-> GameState. The writer emits one exact MS-NRBF record sequence (the one the
// game has always written, byte for byte); the reader takes any valid stream of the same classes,
// including what a .NET or Mono BinaryFormatter writes for them, and refuses everything else.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "src/progression/game_state.hpp"

namespace game {

class SaveCodec {
public:
    static constexpr const char* LIBRARY_NAME = "Assembly-CSharp";

    static std::vector<uint8_t> Encode(const GameState& state);
    // Replaces the contents of `out` (its storage is reused).
    static void Encode(const GameState& state, std::vector<uint8_t>& out);

    // On failure `out` is untouched and `error` (when given) says what is wrong.
    static bool Decode(std::span<const uint8_t> bytes, GameState& out, std::string* error = nullptr);
};

}  // namespace game
