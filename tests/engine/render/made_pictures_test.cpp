// Pictures the content folder lacks but the game can draw (a level's thumbnail): made between
// frames, left out of frames until then, and never waited for by a level start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/background_job.hpp"
#include "engine/core/content_path.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_fixture.hpp"

namespace {

using engine::Color32;
using engine::Sprite;
using rendertest::Fixture;
using rendertest::Near;

struct ContentDirGuard {
    ContentDirGuard() { engine::SetContentDir(std::string(HEARTRAIL_TEST_FIXTURES) + "/render"); }
    ~ContentDirGuard() { engine::SetContentDir(""); }
};

void Show(Sprite sprite) {
    auto* go = engine::CreateGameObject("made");
    go->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
}

TEST(MadePictures, AreMadeBetweenFramesAndShownOnceMade) {
    ContentDirGuard dir;
    Fixture f;
    int made = 0;
    Sprite::ProvideMaker("made_green", 100, 100, [&made] {
        ++made;
        return std::vector<Color32>(100 * 100, Color32{0, 255, 0, 255});
    });
    const Sprite green = Sprite::Load("made_green");
    ASSERT_TRUE(green);
    EXPECT_EQ(green.texture()->width(), 100);
    Show(green);
    Sprite::FinishLoading();  // a level start does not wait for it
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 0), 0, 0, 0));  // not drawn yet, and not waited for
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(engine::BackgroundJob::RunOneQueued());
    EXPECT_FALSE(engine::BackgroundJob::RunOneQueued());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 0), 0, 255, 0));
    EXPECT_EQ(Sprite::Load("made_green"), green);  // made once
}

TEST(MadePictures, AFileOfTheNameWinsAndAWrongSizeStaysClear) {
    ContentDirGuard dir;
    Fixture f;
    bool askedForFile = false;
    Sprite::ProvideMaker("red_square", 100, 100, [&askedForFile] {
        askedForFile = true;
        return std::vector<Color32>(100 * 100, Color32{0, 0, 255, 255});
    });
    Sprite::ProvideMaker("made_wrong_size", 10, 10, [] { return std::vector<Color32>(3); });
    Show(Sprite::Load("red_square"));
    const Sprite wrong = Sprite::Load("made_wrong_size");
    while (engine::BackgroundJob::RunOneQueued()) {
    }
    EXPECT_TRUE(Near(f.Frame().atWorld(0, 0), 255, 0, 0));
    EXPECT_FALSE(askedForFile);
    EXPECT_TRUE(wrong.texture()->ready());
    EXPECT_EQ(wrong.texture()->GetPixel(5, 5).a, 0);
}

}  // namespace
