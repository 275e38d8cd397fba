/*
 * Stores synthesised sounds as disk cache entries and reads them back, checking their shape first.
 * A key is the build id, a newline and the caller's name for the sound; Read and Write derive the
 * same path from it. An empty key, given when there is no build id, turns both into no-ops.
 */
#include "engine/audio/sound_cache.hpp"

#include <cctype>
#include <cstdint>
#include <cstring>

#include "engine/core/disk_cache.hpp"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <elf.h>
#include <link.h>
#endif

namespace engine::sound_cache {

namespace {
const std::string KIND = "sounds";

// The GNU build id of the executable, as hex; "" when it has none.
std::string ReadBuildId() {
    std::string id;
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // The callback cannot capture, so the string travels through the void pointer; returning
    // nonzero ends the iteration.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) -> int {
            auto& hex = *static_cast<std::string*>(out);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                // Segment addresses are relative to where the object was loaded, hence the added
                // base.
                const auto* at = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
                for (size_t off = 0; off + sizeof(ElfW(Nhdr)) <= ph.p_memsz;) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at + off, sizeof note);
                    // Name and descriptor are each padded to 4 bytes. For a note at 0 with name
                    // size 4 and a 20-byte id, the name is at 12, the descriptor at 16 and the
                    // next note at 36; the id becomes 40 hex digits.
                    const size_t name = off + sizeof note, desc = name + ((note.n_namesz + 3) & ~3u);
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(at + name, "GNU", 4) == 0 && desc + note.n_descsz <= ph.p_memsz) {
                        static const char* const DIGITS = "0123456789abcdef";
                        for (size_t b = 0; b < note.n_descsz; ++b) {
                            hex += DIGITS[at[desc + b] >> 4];
                            hex += DIGITS[at[desc + b] & 15];
                        }
                        return 1;
                    }
                    off = desc + ((note.n_descsz + 3) & ~3u);
                }
            }
            return 1;  // only the executable itself, the first object listed
        },
        &id);
#endif
    return id;
}

// "<what>-<hash of key>.f32": the name says what it is, so that a new build's entry replaces the
// one an older build left (an update would otherwise leave every sound behind, once per build).
std::string PathOf(const std::string& key) {
    // The first newline ends the build id. A name such as "step wood@48000" gives the prefix
    // "step_wood@48000-".
    const size_t line = key.find('\n');
    std::string what = line == std::string::npos ? "" : key.substr(line + 1);
    for (char& c : what)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '@' && c != '_') c = '_';
    return disk_cache::EntryPath(KIND, key, ".f32", what + "-");
}
}  // namespace

std::string KeyOfThisBuild(const std::string& what) {
    // Read once per process, on the first call.
    static const std::string build = ReadBuildId();
    return build.empty() ? "" : build + "\n" + what;
}

// samples is emptied even on failure, while channels changes only on success.
bool Read(const std::string& key, int& channels, std::vector<float>& samples) {
    samples.clear();
    if (key.empty()) return false;
    std::vector<uint8_t> payload;
    if (!disk_cache::Read(PathOf(key), key, payload)) return false;
    int32_t c = 0;
    // The payload is a 4-byte channel count followed by raw floats, so the rest must divide by 4.
    if (payload.size() < sizeof c || (payload.size() - sizeof c) % sizeof(float) != 0) return false;
    std::memcpy(&c, payload.data(), sizeof c);
    const size_t count = (payload.size() - sizeof c) / sizeof(float);
    // Only whole frames of 1 to 8 channels pass: 7 samples in stereo are refused.
    if (c <= 0 || c > 8 || count % static_cast<size_t>(c) != 0) return false;
    samples.resize(count);
    std::memcpy(samples.data(), payload.data() + sizeof c, count * sizeof(float));
    channels = c;
    return true;
}

void Write(const std::string& key, int channels, const std::vector<float>& samples) {
    if (key.empty() || channels <= 0) return;
    const auto c = static_cast<int32_t>(channels);
    // Mirrors the layout Read expects, in the machine's own byte order.
    std::vector<uint8_t> payload(sizeof c + samples.size() * sizeof(float));
    std::memcpy(payload.data(), &c, sizeof c);
    std::memcpy(payload.data() + sizeof c, samples.data(), samples.size() * sizeof(float));
    const std::string path = PathOf(key);
    disk_cache::Write(path, key, payload.data(), payload.size());
    disk_cache::RemoveOthersLike(path, ".f32");
}

}  // namespace engine::sound_cache
