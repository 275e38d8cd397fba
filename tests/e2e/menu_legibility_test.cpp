// The menus read in the smallest window a player is likely to use (388 x 691): every level number
// lies whole in its square's band, and the sound switches' captions are big enough to read and fit
// their place.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "src/app/boot.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Runs the game with a headless renderer at a small window size, walks to the level grid and
// measures the laid-out UI there. Element rectangles come from the collected visible UI, while
// text sizes and sprites come from the components on the elements' objects. The band check works
// on whichever grid page is showing, so a test pages first and then calls it.
constexpr int WIDTH = 388, HEIGHT = 691;
constexpr float MIN_CAPTION_PIXELS = 13;  // window pixels of a caption's font
// Where the tile's light face begins, as drawn (content/sprites/generator/ui.py: level_tile).
constexpr float FACE_TOP = 22.0f / 256.0f, FACE_SIDE = 22.0f / 240.0f;

class MenuLegibilityTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        engine::RenderConfig config;
        config.headless = true;
        config.width = WIDTH;
        config.height = HEIGHT;
        // The engine takes ownership of the render system, which is in place with the small size
        // before BootGame runs.
        h.engine().AddSystem(std::make_unique<engine::RenderSystem>(h.engine(), config));
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
        for (const char* step : {"Yes", "GoToLevelSelection"}) {
            // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely
            // on the grid being up.
            ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
            ASSERT_TRUE(uitest::Click(h, step)) << step;
        }
        ASSERT_TRUE(uitest::WaitFor(h, "Level 1"));
        h.Frames(2);
    }
    // Uses EXPECT because ASSERT cannot return from a function with a result. When nothing is
    // found the caller gets a default element, so its object must be checked for null before use.
    static engine::UiElement Only(const std::string& name) {
        const auto found = uitest::Named(name);
        EXPECT_EQ(found.size(), 1u) << name;
        return found.empty() ? engine::UiElement{} : found.front();
    }
    engine::TestHarness h;
};

// Every square of the page shown: its number's rendered text inside the band between the
// tile's rim and the thumbnail.
void ExpectNumbersInTheirBands() {
    // The number and thumb pointers below point into this vector, so it must not change during the
    // loop.
    const auto all = engine::CollectVisibleUi();
    int squares = 0;
    for (const engine::UiElement& square : all) {
        if (!square.name.starts_with("Level ")) continue;
        ++squares;
        SCOPED_TRACE(square.name);
        const engine::Rect& r = square.rect;  // origin bottom-left
        const engine::UiElement* number = nullptr;
        const engine::UiElement* thumb = nullptr;
        for (const engine::UiElement& e : all) {
            const engine::Vector2 c = e.rect.center();
            // Parts are matched to their square by position, not by hierarchy: an element belongs
            // to the square that strictly contains its centre.
            const bool inside = c.x > r.x && c.x < r.x + r.width && c.y > r.y && c.y < r.y + r.height;
            if (inside && e.name == "Number") number = &e;
            if (inside && e.name == "Thumbnail") thumb = &e;
        }
        ASSERT_TRUE(number && thumb);
        auto* text = number->object->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(square.name, "Level " + text->text);
        // The rendered size is measured, not the element's rectangle, and is taken as centred on
        // that rectangle.
        const engine::Vector2 size = text->renderedSize();
        const engine::Vector2 c = number->rect.center();
        // Since y grows upwards, the rim is taken off the top edge: in a square 256 high, the text
        // may reach at most 256 - 22 = 234 above its bottom.
        EXPECT_LE(c.y + size.y / 2, r.y + r.height * (1 - FACE_TOP)) << "below the tile's rim";
        EXPECT_GE(c.y - size.y / 2, thumb->rect.y + thumb->rect.height) << "above the thumbnail";
        EXPECT_GE(c.x - size.x / 2, r.x + r.width * FACE_SIDE);
        EXPECT_LE(c.x + size.x / 2, r.x + r.width * (1 - FACE_SIDE));
    }
    // Also fails when no square was found, in which case the loop would have checked nothing.
    EXPECT_EQ(squares, 6);
}

TEST_F(MenuLegibilityTest, LevelNumbersLieWholeInTheirSquaresBand) {
    {
        SCOPED_TRACE("one digit");
        ExpectNumbersInTheirBands();
    }
    // With six squares to a page, three pages on skips 18 levels and shows 19 to 24.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(uitest::Click(h, "NextLevels"));
    h.Frames(2);
    ASSERT_TRUE(uitest::Ready("Level 24"));
    SCOPED_TRACE("two digits");
    ExpectNumbersInTheirBands();
}

TEST_F(MenuLegibilityTest, SoundSwitchCaptionsAreReadableAndFit) {
    // Font sizes are in units of a 1920-high reference screen. Here the scale is 691 / 1920, about
    // 0.36, so size 36 gives 12.96 pixels and fails, while 37 gives 13.3 and passes.
    const float scale = static_cast<float>(HEIGHT) / 1920.0f;
    for (const char* name : {"ToggleMusicCaption", "ToggleEffectsCaption"}) {
        SCOPED_TRACE(name);
        const engine::UiElement caption = Only(name);
        ASSERT_NE(caption.object, nullptr);
        auto* text = caption.object->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->fontSize * scale, MIN_CAPTION_PIXELS);
        EXPECT_LE(text->renderedSize().x, caption.rect.width) << "one line within its place";
        EXPECT_LE(text->renderedSize().y, caption.rect.height);
    }
}

// The two switches are told apart by their pictures, on and off alike.
TEST_F(MenuLegibilityTest, MusicAndEffectsShowDifferentIcons) {
    // Pictures are compared by sprite name. An element without an object or image gives an empty
    // name, not a null dereference.
    const auto icon = [](const char* name) {
        const engine::UiElement e = Only(name);
        auto* image = e.object ? e.object->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite.name() : std::string();
    };
    // Both names must be read before the clicks below, which switch the pictures.
    const std::string musicOn = icon("ToggleMusic"), effectsOn = icon("ToggleEffects");
    EXPECT_NE(musicOn, effectsOn);
    ASSERT_TRUE(uitest::Click(h, "ToggleMusic"));
    ASSERT_TRUE(uitest::Click(h, "ToggleEffects"));
    const std::string musicOff = icon("ToggleMusic"), effectsOff = icon("ToggleEffects");
    EXPECT_NE(musicOff, effectsOff);
    EXPECT_NE(musicOn, musicOff) << "each shows whether it is on";
    EXPECT_NE(effectsOn, effectsOff);
}

}  // namespace
