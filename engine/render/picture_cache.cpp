#include "engine/render/picture_cache.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/app_identity.hpp"

namespace engine::picture_cache {

namespace {

constexpr char MAGIC[8] = {'H', 'R', 'P', 'I', 'X', 'E', 'L', '1'};

// A header before the pixels: what the entry claims to be, checked against what is asked for.
struct Header {
    char magic[8];
    uint32_t width, height;
    uint64_t drawingBytes, drawingHash, pixelHash;
};

// A 64-bit hash over four independent lanes (fast enough for a full-screen picture at start-up,
// and it sees any changed, moved or missing byte with overwhelming likelihood).
uint64_t Hash(const uint8_t* p, size_t n, uint64_t seed) {
    constexpr uint64_t K = 0x9E3779B97F4A7C15ull;
    uint64_t lane[4] = {seed ^ n, seed + K, seed * 3 + 1, ~seed};
    size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (int l = 0; l < 4; ++l) {
            uint64_t w;
            std::memcpy(&w, p + i + l * 8, 8);
            lane[l] = (lane[l] ^ w) * K;
            lane[l] ^= lane[l] >> 31;
        }
    uint64_t h = lane[0] ^ (lane[1] * 3) ^ (lane[2] * 5) ^ (lane[3] * 7);
    for (; i < n; ++i) h = (h ^ p[i]) * K;
    h ^= h >> 29;
    h *= K;
    return h ^ (h >> 32);
}

uint64_t DrawingHash(const std::string& drawing, int w, int h) {
    const uint64_t seed = (static_cast<uint64_t>(static_cast<uint32_t>(w)) << 32) | static_cast<uint32_t>(h);
    return Hash(reinterpret_cast<const uint8_t*>(drawing.data()), drawing.size(), seed);
}

}  // namespace

std::string Folder() {
#if defined(__EMSCRIPTEN__)
    return "";  // the page's file system lives in memory: a copy there would only cost memory
#else
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        base = std::string(home) + "/.cache";
    else
        return "";
    return base + "/" + App().dataFolderName + "/pictures";
#endif
}

std::string EntryPath(const std::string& drawing, int w, int h) {
    const std::string folder = Folder();
    if (folder.empty()) return "";
    char name[64];
    std::snprintf(name, sizeof name, "/%016llx-%dx%d.rgba",
                  static_cast<unsigned long long>(DrawingHash(drawing, w, h)), w, h);
    return folder + name;
}

bool Read(const std::string& drawing, int w, int h, std::vector<uint8_t>& rgba) {
    rgba.clear();
    const std::string path = EntryPath(drawing, w, h);
    if (path.empty() || w <= 0 || h <= 0) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    Header head{};
    const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    bool ok = std::fread(&head, sizeof head, 1, f) == 1 &&
              std::memcmp(head.magic, MAGIC, sizeof MAGIC) == 0 && head.width == static_cast<uint32_t>(w) &&
              head.height == static_cast<uint32_t>(h) && head.drawingBytes == drawing.size() &&
              head.drawingHash == DrawingHash(drawing, w, h);
    if (ok) {
        rgba.resize(bytes);
        ok = std::fread(rgba.data(), 1, bytes, f) == bytes && std::fgetc(f) == EOF &&
             Hash(rgba.data(), bytes, head.drawingHash) == head.pixelHash;
    }
    std::fclose(f);
    if (!ok) rgba.clear();
    return ok;
}

void Write(const std::string& drawing, int w, int h, const std::vector<uint8_t>& rgba) {
    const std::string path = EntryPath(drawing, w, h);
    if (path.empty() || w <= 0 || h <= 0 ||
        rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
        return;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    Header head{};
    std::memcpy(head.magic, MAGIC, sizeof MAGIC);
    head.width = static_cast<uint32_t>(w);
    head.height = static_cast<uint32_t>(h);
    head.drawingBytes = drawing.size();
    head.drawingHash = DrawingHash(drawing, w, h);
    head.pixelHash = Hash(rgba.data(), rgba.size(), head.drawingHash);
    // Written aside and renamed: a reader (another engine, another run) sees a whole entry or none.
    const std::string aside =
        path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(&rgba));
    std::FILE* f = std::fopen(aside.c_str(), "wb");
    if (!f) return;
    bool ok = std::fwrite(&head, sizeof head, 1, f) == 1 &&
              std::fwrite(rgba.data(), 1, rgba.size(), f) == rgba.size();
    ok = std::fclose(f) == 0 && ok;
    if (ok) std::filesystem::rename(aside, path, ec);
    if (!ok || ec) std::filesystem::remove(aside, ec);
}

}  // namespace engine::picture_cache
