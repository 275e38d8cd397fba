// Feeds arbitrary text to the level reader. Anything it cannot use must be refused with a
// ContentError (which names the file and the field); any other exception, a crash or an
// allocation beyond what the text justifies (-malloc_limit_mb) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/json.hpp"
#include "src/level/play/level_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const game::LevelFile level = game::LevelFile::Parse("fuzz.json", text);
        if (level.file != "fuzz.json") __builtin_trap();
    } catch (const engine::ContentError&) {
    }
    return 0;
}
