#pragma once
// Sounds synthesised once are kept on disk (engine/core/disk_cache.hpp, in its "sounds" folder), so
// a later start reads them instead of synthesising them again. Code makes them, so an entry is
// keyed by the program's build as well as by what the caller names (recipe, rate): any rebuild
// synthesises afresh. A program without a build id keeps nothing.
#include <string>
#include <vector>

namespace engine::sound_cache {

// The key for `what` made by this very program, or "" when the program has no build id.
std::string KeyOfThisBuild(const std::string& what);
// The sound kept for `key` (interleaved samples, `channels` of them per frame); false when there
// is none, it is damaged, or `key` is empty.
bool Read(const std::string& key, int& channels, std::vector<float>& samples);
void Write(const std::string& key, int channels, const std::vector<float>& samples);

}  // namespace engine::sound_cache
