#pragma once
// Whole-file reads and crash-safe replacement of the small files the game writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    // Failed: the file exists but could not be read (permission, I/O error, not a regular file,
    // changed while read); TooLarge: longer than maxBytes (nothing larger is ever allocated).
    enum class ReadStatus { Ok, NotFound, Failed, TooLarge };

    // Reads the whole file. On Failed, `error` (if given) receives the errno that explains it.
    static ReadStatus Read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes,
                           int* error = nullptr);

    // Replaces `path` so that at every moment, even across a crash or power loss, it holds either
    // the old content or the new: writes "<path>.tmp" in the same folder, flushes it to disk,
    // renames it over `path`, then syncs the folder. On failure `path` is untouched and the
    // temporary file is removed. Returns whether the new content is in place.
    static bool ReplaceAtomically(const std::string& path, const void* data, size_t size);
    static bool ReplaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
        return ReplaceAtomically(path, bytes.data(), bytes.size());
    }
    static bool ReplaceAtomically(const std::string& path, const std::string& text) {
        return ReplaceAtomically(path, text.data(), text.size());
    }

    static bool Exists(const std::string& path);
    // rename(2): replaces `to` if it exists.
    static bool Rename(const std::string& from, const std::string& to);
};

}  // namespace engine
