// Every picture the game ships rasterises, and the same on the workers (in bands when large) as in
// one piece: a broken SVG, a root that misstates its size, or a seam between bands is caught here,
// not by a player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/content_path.hpp"
#include "engine/render/sprite.hpp"

namespace {

// Large pictures are rasterised in bands, whose shapes the rasteriser meets at other coordinates
// (float rounding moves a few edge pixels by a level or two); a seam would show as far more.
int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    if (a.size() != b.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < a.size(); ++i) largest = std::max(largest, std::abs(int(a[i]) - int(b[i])));
    return largest;
}

TEST(ContentSprites, EverySvgLoadsWithAPicture) {
    namespace fs = std::filesystem;
    int count = 0;
    for (const auto& entry : fs::directory_iterator(engine::ContentPath("sprites"))) {
        if (entry.path().extension() != ".svg") continue;
        const std::string name = entry.path().stem().string();
        engine::Sprite sprite = engine::Sprite::Load(name);  // throws ContentError naming the file
        ASSERT_TRUE(sprite) << name;
        EXPECT_GT(sprite.texture()->width(), 0) << name;
        EXPECT_GT(sprite.sizeInUnits().y, 0) << name;
        const auto direct = engine::Texture::Load(entry.path().string());
        EXPECT_EQ(direct->width(), sprite.texture()->width()) << name;
        EXPECT_EQ(direct->height(), sprite.texture()->height()) << name;
        EXPECT_LE(LargestDifference(direct->pixels(), sprite.texture()->pixels()), 8) << name;
        ++count;
    }
    EXPECT_GT(count, 0) << "no sprites found in " << engine::ContentPath("sprites");
}

}  // namespace
