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

    // Why a write did not happen: the file that refused it (the temporary file, the folder, or
    // the file itself) and the errno. An empty path is no data folder at all.
    struct WriteFailure {
        std::string path;
        int error = 0;
    };

    // Replaces `path` so that at every moment, even across a crash or power loss, it holds either
    // the old content or the new: writes "<path>.tmp" in the same folder, flushes it to disk,
    // renames it over `path`, then syncs the folder. On failure `path` is untouched and the
    // temporary file is removed. Returns whether the new content is in place.
    static bool ReplaceAtomically(const std::string& path, const void* data, size_t size,
                                  WriteFailure* failure = nullptr);
    static bool ReplaceAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                  WriteFailure* failure = nullptr) {
        return ReplaceAtomically(path, bytes.data(), bytes.size(), failure);
    }
    static bool ReplaceAtomically(const std::string& path, const std::string& text,
                                  WriteFailure* failure = nullptr) {
        return ReplaceAtomically(path, text.data(), text.size(), failure);
    }
    // Whether a replace of `path` with this many bytes could be written now: writes and flushes
    // the same "<path>.tmp" a replace would, then removes it. `path` itself is never touched.
    static bool ProbeReplace(const std::string& path, const void* data, size_t size,
                             WriteFailure* failure = nullptr);

    // Appends to `path` (created if missing) without flushing: for queues where losing the last
    // lines in a power cut costs little and rewriting the whole file at every line costs much.
    static bool Append(const std::string& path, const std::string& text, WriteFailure* failure = nullptr);

    // Moves a damaged file aside, out of the way of a fresh one: to "<path>.unreadable.1", the
    // older copies moved up one number and the one past `keep` dropped. Returns whether `path`
    // was moved; `error` receives the errno when not.
    static bool SetAside(const std::string& path, int keep, int* error = nullptr);
    static std::string SetAsidePath(const std::string& path, int number);

    static bool Exists(const std::string& path);
    // rename(2): replaces `to` if it exists.
    static bool Rename(const std::string& from, const std::string& to);
};

}  // namespace engine
