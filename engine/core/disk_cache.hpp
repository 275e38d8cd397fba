#pragma once
// Work done once and kept on disk for later starts (rasterised pictures, synthesised sounds). An
// entry is named by a key (what it was made from) and holds a payload; an entry whose key or
// payload does not match its header (cut short, altered, not ours) is ignored, and the caller
// makes the payload again and rewrites it. Nothing here is required: every failure only means
// doing the work again.
//
// The folder of a kind: "$XDG_CACHE_HOME/<data folder>/<kind>", or "~/.cache/<data folder>/<kind>";
// none without a home folder, and none on the web. Read on every call, so tests that change
// XDG_CACHE_HOME are seen.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::disk_cache {

// The folder entries of `kind` live in, or "" when there is none.
std::string Folder(const std::string& kind);
// A 64-bit hash of `n` bytes (XXH3: a full-screen picture hashes in about a millisecond).
uint64_t Hash(const void* data, size_t n, uint64_t seed);
// The entry's file: "<folder>/<prefix><hash of key><suffix>", or "" when there is no folder.
std::string EntryPath(const std::string& kind, const std::string& key, const std::string& suffix,
                      const std::string& prefix = "");
// Removes the other entries beside `path` named like it: the same prefix (up to its last '-') and
// `suffix`, another hash. For entries that replace one another (a sound made by a newer build).
void RemoveOthersLike(const std::string& path, const std::string& suffix);
// The payload kept at `path` for `key`; false (and `payload` empty) when there is none or it is damaged.
bool Read(const std::string& path, const std::string& key, std::vector<uint8_t>& payload);
// Keeps `bytes` at `path` for `key` (written aside, then renamed into place).
void Write(const std::string& path, const std::string& key, const void* bytes, size_t size);

}  // namespace engine::disk_cache
