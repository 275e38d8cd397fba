#pragma once
// Pictures rasterised once are kept on disk (engine/core/disk_cache.hpp, in its "pictures"
// folder), so a later start reads their pixels instead of rasterising the drawings again. An entry
// is keyed by the drawing's bytes and the size it was rasterised at, so an edited picture or
// another size is simply another entry; one that is damaged is ignored, and the picture
// rasterised then rewrites it.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

namespace picture_cache {

// The folder entries live in, or "" when there is none.
std::string Folder();
// The entry's file for `drawing` at w x h (inside Folder()), or "" when there is no folder.
std::string EntryPath(const std::string& drawing, int w, int h);
// The pixels (w * h * 4 bytes of RGBA) kept for `drawing` at w x h; false when there are none
// or the entry is damaged.
bool Read(const std::string& drawing, int w, int h, std::vector<uint8_t>& rgba);
// Keeps `rgba` for `drawing` at w x h (written aside, then renamed into place).
void Write(const std::string& drawing, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace picture_cache

}  // namespace engine
