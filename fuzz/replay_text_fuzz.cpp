// Feeds arbitrary text to the reader of recorded strokes (--replay files). Anything it cannot use
// must be refused with a ContentError; what it accepts has points a pointer could give.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/json.hpp"
#include "src/level/play/level_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        for (const auto& stroke : game::LevelFile::LoadStrokes("fuzz.json", text)) {
            if (!std::isfinite(stroke.startTime) || !(stroke.duration > 0)) __builtin_trap();
            for (const auto& p : stroke.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) __builtin_trap();
        }
    } catch (const engine::ContentError&) {
    }
    return 0;
}
