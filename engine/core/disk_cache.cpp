/*
 * Stores payloads as files in the user's cache folder, so that a later run can load them again.
 * EntryPath turns a kind and a key into a path, Write puts a header and the payload there, and
 * Read returns the payload only if the header and both hashes fit the key. An empty path means no
 * cache: Read misses and Write does nothing. File errors are not reported, so a caller must be
 * able to do without the entry.
 */
#include "engine/core/disk_cache.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/app_identity.hpp"

// Header-only: the same code on the desktop and the web, nothing to link.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace engine::disk_cache {

namespace {

constexpr char MAGIC[8] = {'H', 'R', 'C', 'A', 'C', 'H', 'E', '2'};

// Before the payload: what the entry claims to be, checked against what is asked for.
struct Header {
    char magic[8];
    uint64_t keyBytes, keyHash, payloadBytes, payloadHash;
};

uint64_t KeyHash(const std::string& key) {
    return Hash(key.data(), key.size(), 0x4852u);
}

}  // namespace

uint64_t Hash(const void* data, size_t n, uint64_t seed) {
    return XXH3_64bits_withSeed(data, n, seed);
}

std::string Folder(const std::string& kind) {
#if defined(__EMSCRIPTEN__)
    (void)kind;
    return "";  // the page's file system lives in memory: a copy there would only cost memory
#else
    std::string base;
    // A relative value is passed over, so the cache never depends on the working directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return "";
    return base + "/" + App().dataFolderName + "/" + kind;
#endif
}

std::string EntryPath(const std::string& kind, const std::string& key, const std::string& suffix,
                      const std::string& prefix) {
    const std::string folder = Folder(kind);
    if (folder.empty()) return "";
    char name[24];
    // Zero-padded to 16 digits, so entries with the same prefix and suffix have names of equal
    // length, which RemoveOthersLike compares.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(KeyHash(key)));
    return folder + "/" + prefix + name + suffix;
}

void RemoveOthersLike(const std::string& path, const std::string& suffix) {
    namespace fs = std::filesystem;
    const fs::path kept(path);
    const std::string name = kept.filename().string();
    // With "a-b-0123.bin" the prefix is "a-b-"; a name without a dash has no group, and nothing is
    // removed.
    const size_t dash = name.rfind('-');
    if (dash == std::string::npos) return;
    const std::string prefix = name.substr(0, dash + 1);
    std::error_code ec;
    for (fs::directory_iterator it(kept.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string other = it->path().filename().string();
        if (other != name && other.size() == name.size() && other.compare(0, prefix.size(), prefix) == 0 &&
            other.compare(other.size() - suffix.size(), suffix.size(), suffix) == 0) {
            std::error_code gone;
            fs::remove(it->path(), gone);
        }
    }
}

bool Read(const std::string& path, const std::string& key, std::vector<uint8_t>& payload) {
    payload.clear();
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    Header head{};
    // The size limit is tested before the resize, so a damaged header cannot demand 2 GiB or more.
    bool ok = std::fread(&head, sizeof head, 1, f) == 1 &&
              std::memcmp(head.magic, MAGIC, sizeof MAGIC) == 0 && head.keyBytes == key.size() &&
              head.keyHash == KeyHash(key) && head.payloadBytes < (1ull << 31);
    if (ok) {
        payload.resize(static_cast<size_t>(head.payloadBytes));
        // Reading must end exactly at the end of the file: a longer file is refused like a shorter
        // one.
        ok = std::fread(payload.data(), 1, payload.size(), f) == payload.size() && std::fgetc(f) == EOF &&
             Hash(payload.data(), payload.size(), head.keyHash) == head.payloadHash;
    }
    std::fclose(f);
    if (!ok) payload.clear();
    return ok;
}

void Write(const std::string& path, const std::string& key, const void* bytes, size_t size) {
    if (path.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    Header head{};
    std::memcpy(head.magic, MAGIC, sizeof MAGIC);
    head.keyBytes = key.size();
    head.keyHash = KeyHash(key);
    head.payloadBytes = size;
    head.payloadHash = Hash(bytes, size, head.keyHash);
    // Written aside and renamed: a reader (another thread, another run) sees a whole entry or none.
    static std::atomic<unsigned> serial{0};
    // Process id and serial keep simultaneous writers of one entry apart, and staying in the same
    // folder lets the rename replace the entry in one step.
    const std::string aside = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
    std::FILE* f = std::fopen(aside.c_str(), "wb");
    if (!f) return;
    bool ok = std::fwrite(&head, sizeof head, 1, f) == 1 && std::fwrite(bytes, 1, size, f) == size;
    // fclose stands first so that it runs even after a failed write; buffered bytes may also fail
    // only here.
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(aside, path, ec);
    if (!ok || ec) std::filesystem::remove(aside, ec);
}

}  // namespace engine::disk_cache
