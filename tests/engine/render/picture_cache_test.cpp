// The cache of rasterised pictures: entries are found by drawing and size only, a damaged entry is
// never drawn (the picture is rasterised again and the entry rewritten), and without a home folder
// nothing is kept.
#include "engine/render/picture_cache.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"

namespace {

namespace fs = std::filesystem;
namespace cache = engine::picture_cache;

// Points the cache at a fresh folder for one test, and puts the environment back after it.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("picture-cache-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Keep("XDG_CACHE_HOME");
        Keep("HOME");
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        fs::remove_all(dir_);
    }
    void Keep(const std::string& name) {
        const char* v = std::getenv(name.c_str());
        saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    // A 40 x 24 drawing whose root states its size, as the game's pictures do.
    std::string Drawing(const char* fill = "#c04080") {
        const std::string svg = std::string(
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"24\" "
                                    "viewBox=\"0 0 40 24\"><circle cx=\"20\" cy=\"12\" r=\"10\" fill=\"") +
                                fill + "\"/></svg>\n";
        const fs::path path = dir_ / "heart.svg";
        std::ofstream(path) << svg;
        return path.string();
    }
    static std::vector<uint8_t> Rasterised(const std::string& path) {
        return engine::Texture::LoadInBackground(path)->pixels();
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(PictureCacheTest, EntriesAreFoundByDrawingAndSizeOnly) {
    const std::vector<uint8_t> pixels(2 * 3 * 4, 7);
    cache::Write("<svg a/>", 2, 3, pixels);
    std::vector<uint8_t> read;
    EXPECT_TRUE(cache::Read("<svg a/>", 2, 3, read));
    EXPECT_EQ(read, pixels);
    EXPECT_FALSE(cache::Read("<svg a/>", 3, 2, read)) << "another size";
    EXPECT_FALSE(cache::Read("<svg b/>", 2, 3, read)) << "another drawing";
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(fs::path(cache::EntryPath("<svg a/>", 2, 3)).parent_path(), dir_ / "cache/heartrail/pictures");

    // A relative XDG_CACHE_HOME is not used; HOME's .cache is.
    setenv("XDG_CACHE_HOME", "relative", 1);
    setenv("HOME", dir_.c_str(), 1);
    EXPECT_EQ(cache::Folder(), (dir_ / ".cache/heartrail/pictures").string());
    // Without a home folder there is no cache: nothing is written, nothing read.
    unsetenv("XDG_CACHE_HOME");
    unsetenv("HOME");
    EXPECT_EQ(cache::Folder(), "");
    cache::Write("<svg a/>", 2, 3, pixels);
    EXPECT_FALSE(cache::Read("<svg a/>", 2, 3, read));
}

TEST_F(PictureCacheTest, APictureReadBackIsTheOneRasterisedAndADamagedEntryIsRewritten) {
    const std::string path = Drawing();
    const std::vector<uint8_t> first = Rasterised(path);  // rasterised, then kept
    ASSERT_EQ(first.size(), 40u * 24 * 4);
    const std::string entry = cache::EntryPath(Bytes(path), 40, 24);
    ASSERT_TRUE(fs::is_regular_file(entry));
    EXPECT_EQ(Rasterised(path), first) << "read from the cache";

    const auto overwrite = [&](const std::function<void(std::string&)>& damage) {
        std::string bytes = Bytes(entry);
        damage(bytes);
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    };
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& b) { b.resize(b.size() / 2); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"a pixel changed", [](std::string& b) { b[b.size() - 100] ^= 0x10; }},
        {"a byte too many", [](std::string& b) { b.push_back('x'); }},
        {"not ours", [](std::string& b) { b[0] = 'X'; }},
        {"another key claimed", [](std::string& b) { b[8] = 41; }},
    };
    for (const auto& c : cases) {
        overwrite(c.damage);
        EXPECT_EQ(Rasterised(path), first) << c.what;
        std::vector<uint8_t> kept;
        EXPECT_TRUE(cache::Read(Bytes(path), 40, 24, kept)) << c.what << ": rewritten whole";
    }

    // A folder where the entry would go: the picture is still drawn, and nothing breaks.
    fs::remove(entry);
    fs::create_directories(entry);
    EXPECT_EQ(Rasterised(path), first);
    EXPECT_TRUE(fs::is_directory(entry));

    // An edited drawing is another entry, not the old pixels.
    Drawing("#208040");
    EXPECT_NE(Rasterised(path), first);
}

}  // namespace
