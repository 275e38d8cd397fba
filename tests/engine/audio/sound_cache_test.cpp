// The cache of synthesised sounds: an entry is read back only for the same build and name, whole
// and as written; a damaged one is never played.
#include "engine/audio/sound_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/disk_cache.hpp"

namespace {

namespace fs = std::filesystem;
namespace cache = engine::sound_cache;

TEST(SoundCache, KeepsASoundPerBuildAndNameAndNeverReadsADamagedOne) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("sound-cache-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* saved = std::getenv("XDG_CACHE_HOME");
    // Copied before setenv, which may invalidate the text getenv points to. Afterwards the pointer
    // serves only to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    setenv("XDG_CACHE_HOME", dir.c_str(), 1);

    const std::string key = cache::KeyOfThisBuild("whistle@44100");
    ASSERT_NE(key, "") << "the test program has a build id";
    EXPECT_NE(key, cache::KeyOfThisBuild("whistle@48000"));
    const std::vector<float> stereo = {0.5f, -0.5f, 0.25f, -0.25f, 1.0f, -1.0f};
    int channels = 0;
    std::vector<float> read;
    // A key is the build, a newline and the name. This entry has the same name under another
    // build, and writing this build's key must replace it, not add a second entry.
    cache::Write("an older build\nwhistle@44100", 2, stereo);
    ASSERT_TRUE(cache::Read("an older build\nwhistle@44100", channels, read));
    cache::Write(key, 2, stereo);
    EXPECT_FALSE(cache::Read("an older build\nwhistle@44100", channels, read)) << "replaced by this build's";
    ASSERT_TRUE(cache::Read(key, channels, read));
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(read, stereo);
    EXPECT_FALSE(cache::Read(cache::KeyOfThisBuild("whistle@48000"), channels, read)) << "another name";
    EXPECT_FALSE(cache::Read("", channels, read)) << "no build id: nothing kept";

    const fs::path entry = fs::path(dir) / "heartrail/sounds";
    ASSERT_TRUE(fs::is_directory(entry));
    // Taking the first entry is enough: the replacement above left one sound in the folder.
    const fs::path file = fs::directory_iterator(entry)->path();
    const auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The cut leaves a partial float at the end, the flipped bit keeps the length so only the
    // content gives it away, and the last case alters the file's second byte.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() - 3); }},
        {"a sample changed", [](std::string& b) { b[b.size() - 2] ^= 0x40; }},
        {"not ours", [](std::string& b) { b[1] = 'X'; }},
    };
    for (const auto& c : cases) {
        // Each case starts from the intact bytes, so damages do not pile up.
        std::string damaged = bytes;
        c.damage(damaged);
        // The temporary stream closes at the end of the statement, so the read below sees the
        // whole file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_FALSE(cache::Read(key, channels, read)) << c.what;
        // A refused read must also hand back no partial samples.
        EXPECT_TRUE(read.empty()) << c.what;
    }

    if (saved)
        setenv("XDG_CACHE_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    fs::remove_all(dir);
}

}  // namespace
