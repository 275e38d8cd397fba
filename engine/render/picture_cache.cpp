/*
 * Maps a drawing and a size to one entry of the disk cache, and lets through only pixel data of
 * exactly w * h * 4 bytes, in either direction. Read and Write build the same path and key, so one
 * finds what the other stored.
 */
#include "engine/render/picture_cache.hpp"

#include "engine/core/disk_cache.hpp"

namespace engine::picture_cache {

namespace {
const std::string KIND = "pictures";

std::string Key(const std::string& drawing, int w, int h) {
    // The size ends at the first newline, so the drawing's bytes cannot blur into it: 64 by 32
    // gives "64x32", a newline, then the drawing.
    return std::to_string(w) + "x" + std::to_string(h) + "\n" + drawing;
}
}  // namespace

std::string Folder() {
    return disk_cache::Folder(KIND);
}

std::string EntryPath(const std::string& drawing, int w, int h) {
    return disk_cache::EntryPath(KIND, Key(drawing, w, h),
                                 "-" + std::to_string(w) + "x" + std::to_string(h) + ".rgba");
}

bool Read(const std::string& drawing, int w, int h, std::vector<uint8_t>& rgba) {
    rgba.clear();
    if (w <= 0 || h <= 0) return false;
    if (!disk_cache::Read(EntryPath(drawing, w, h), Key(drawing, w, h), rgba)) return false;
    // A 2 x 3 picture must have 24 bytes; another length counts as a miss.
    if (rgba.size() == static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return true;
    rgba.clear();
    return false;
}

void Write(const std::string& drawing, int w, int h, const std::vector<uint8_t>& rgba) {
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return;
    disk_cache::Write(EntryPath(drawing, w, h), Key(drawing, w, h), rgba.data(), rgba.size());
}

}  // namespace engine::picture_cache
