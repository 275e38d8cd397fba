// Every picture the game ships rasterises, and the same on a worker thread as on the frame's:
// a broken SVG, or one whose root misstates its size, is caught here, not by a player.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/content_path.hpp"
#include "engine/render/sprite.hpp"

namespace {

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
        EXPECT_TRUE(direct->pixels() == sprite.texture()->pixels()) << name;
        ++count;
    }
    EXPECT_GT(count, 0) << "no sprites found in " << engine::ContentPath("sprites");
}

}  // namespace
