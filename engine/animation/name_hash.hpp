#pragma once
// The integer id of a state, parameter or event name (32-bit FNV-1a). Constant-evaluable, so game
// code can keep ids as constants.
#include <cstdint>
#include <string_view>

namespace engine {

constexpr int NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

}  // namespace engine
