// The level-selection pictures: each committed thumbnail is what a fresh render of its level
// gives now, so a changed level cannot keep an old picture; and the framing keeps the level's
// content in view inside the game's rounded outline.
#include "src/app/level_thumbnails.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/content_path.hpp"
#include "engine/render/texture.hpp"
#include "src/level/play/level_catalogue.hpp"

namespace {

using engine::Color32;
using game::LEVEL_THUMBNAIL_HEIGHT;
using game::LEVEL_THUMBNAIL_WIDTH;
using game::LevelCatalogue;
using game::Picture;

std::string Regenerate() {
    return std::string("regenerate the thumbnails with `") + game::LEVEL_THUMBNAILS_COMMAND +
           "` (build/release/tools/heartrail-thumbnails content) and commit "
           "content/sprites/thumb_level_*.png";
}

class ShippedThumbnails : public ::testing::TestWithParam<int> {};

TEST_P(ShippedThumbnails, MatchesAFreshRenderOfTheLevel) {
    const int level = GetParam();
    const std::string name = LevelCatalogue::ThumbnailSpriteName(level);
    const std::string path = engine::ContentPath("sprites/" + name + ".png");
    ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing: " << Regenerate();
    const auto committed = engine::Texture::Load(path);
    const Picture fresh = game::RenderLevelThumbnail(level);
    ASSERT_EQ(committed->width(), fresh.width) << path << ": " << Regenerate();
    ASSERT_EQ(committed->height(), fresh.height) << path << ": " << Regenerate();

    int differing = 0, largest = 0;
    for (int y = 0; y < fresh.height; ++y)
        for (int x = 0; x < fresh.width; ++x) {
            const Color32 a = committed->GetPixel(x, y), b = fresh.pixels[size_t(y) * fresh.width + x];
            const int d = std::max(
                {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            differing += d > 0;
            largest = std::max(largest, d);
        }
    EXPECT_EQ(differing, 0) << path << " is stale (" << differing << " pixels differ, by up to " << largest
                            << "): " << Regenerate();
}

std::vector<int> AllLevels() {
    std::vector<int> numbers;
    for (int i = 1; i <= LevelCatalogue::Get().database().count(); ++i) numbers.push_back(i);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedThumbnails, ::testing::ValuesIn(AllLevels()),
                         [](const auto& info) { return "level_" + std::to_string(info.param); });

TEST(LevelThumbnailContent, EveryLevelShowsItsOwnPictureAndNoneIsLeftOver) {
    const auto& db = LevelCatalogue::Get().database();
    for (const auto& level : db.levels)
        EXPECT_EQ(level.spThumbnail, LevelCatalogue::ThumbnailSpriteName(level.levelNumber))
            << level.id << " names a picture of its own";
    for (const auto& entry : std::filesystem::directory_iterator(engine::ContentPath("sprites"))) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("thumb_level_", 0) != 0) continue;
        const int number = std::atoi(file.c_str() + 12);
        EXPECT_TRUE(number >= 1 && number <= db.count() &&
                    file == LevelCatalogue::ThumbnailSpriteName(number) + ".png")
            << file << " belongs to no level: " << Regenerate();
    }
}

// A synthetic screen: a backdrop that changes colour from left to right, and a level that adds
// one square of `marker` colour.
struct Screen {
    Picture level, backdrop;
};

constexpr Color32 MARKER{250, 20, 20, 255};

Screen SyntheticScreen(int squareX, int squareY, int side) {
    Screen s;
    s.backdrop.width = s.level.width = 540;
    s.backdrop.height = s.level.height = 960;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) s.backdrop.pixels.push_back({uint8_t(x * 255 / 539), 120, 200, 255});
    s.level.pixels = s.backdrop.pixels;
    for (int y = squareY; y < squareY + side; ++y)
        for (int x = squareX; x < squareX + side; ++x) s.level.pixels[size_t(y) * 540 + x] = MARKER;
    return s;
}

Color32 Pixel(const Picture& p, int x, int y) {
    return p.pixels[size_t(y) * p.width + x];
}

bool IsMarker(Color32 c) {
    return c.r > 230 && c.g < 40 && c.b < 40;
}

TEST(LevelThumbnailFraming, RoundedOutlinedPictureOfTheSlotSize) {
    const Screen s = SyntheticScreen(200, 400, 100);
    const Picture t = game::FrameLevelThumbnail(s.level, s.backdrop);
    ASSERT_EQ(t.width, LEVEL_THUMBNAIL_WIDTH);
    ASSERT_EQ(t.height, LEVEL_THUMBNAIL_HEIGHT);
    EXPECT_EQ(Pixel(t, 0, 0).a, 0) << "corners are cut round";
    EXPECT_EQ(Pixel(t, t.width - 1, t.height - 1).a, 0);
    const Color32 edge = Pixel(t, t.width / 2, 2);
    EXPECT_EQ(edge, (Color32{0x4b, 0x2b, 0x3f, 255})) << "the outline runs along the edge";
    EXPECT_EQ(Pixel(t, t.width / 2, t.height / 2).a, 255);
}

TEST(LevelThumbnailFraming, KeepsTheContentInViewAndContinuesTheBackdropMirrored) {
    struct Case {
        const char* what;
        int x, y, side;
    };
    // A tall spread of content gives a view wider than the screen; a small one is zoomed into
    // (never beyond half the screen's height); no content at all shows the whole screen.
    const Case cases[] = {{"content near the top", 60, 40, 60},
                          {"content near the bottom right", 430, 850, 60},
                          {"one small square", 250, 450, 40}};
    for (const Case& c : cases) {
        Screen s = SyntheticScreen(c.x, c.y, c.side);
        const Picture t = game::FrameLevelThumbnail(s.level, s.backdrop);
        int markers = 0;
        for (const Color32& p : t.pixels) markers += IsMarker(p);
        EXPECT_GT(markers, 0) << c.what << ": the content is in the picture";
    }

    // Content from top to bottom: the view is the whole height, 1396 screen pixels wide, so the
    // 540 of the screen span thumbnail columns 196..443 and the backdrop continues mirrored on
    // both sides (dark next to the left edge, bright next to the right one), without the content.
    Screen tall = SyntheticScreen(240, 0, 60);
    for (int y = 0; y < 960; ++y)
        for (int x = 266; x < 274; ++x) tall.level.pixels[size_t(y) * 540 + x] = MARKER;
    const Picture t = game::FrameLevelThumbnail(tall.level, tall.backdrop);
    const int y = t.height / 2;
    const Color32 left = Pixel(t, 185, y), right = Pixel(t, 455, y), farLeft = Pixel(t, 20, y);
    EXPECT_LT(left.r, 30);
    EXPECT_GT(right.r, 225);
    EXPECT_GT(farLeft.r, 150) << "further out, columns from further inside";
    EXPECT_EQ(farLeft.a, 255);
    EXPECT_TRUE(IsMarker(Pixel(t, t.width / 2, y)))
        << "the middle of the screen is the middle of the picture";
    for (int x = 0; x < 190; ++x) EXPECT_FALSE(IsMarker(Pixel(t, x, y))) << x;

    const Screen blank = SyntheticScreen(0, 0, 0);
    EXPECT_NO_THROW(game::FrameLevelThumbnail(blank.level, blank.backdrop));
    Picture wrong = blank.backdrop;
    wrong.height = 10;
    wrong.pixels.resize(540 * 10);
    EXPECT_THROW(game::FrameLevelThumbnail(blank.level, wrong), std::runtime_error);
}

}  // namespace
