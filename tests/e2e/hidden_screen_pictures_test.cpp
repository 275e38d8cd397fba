// The large pictures of screens hidden at the menu's start (the grid's backdrop, the win panel, the
// quit dialog's panel) load when their screen is about to be needed, and no screen shows without them.
#include <gtest/gtest.h>

#include "e2e/ui_driver.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "src/app/boot.hpp"
#include "src/progression/player_config_module.hpp"
#include "support/scratch_folder.hpp"

namespace {

class HiddenScreenPicturesTest : public testsupport::ScratchFolderTest {
protected:
    void SetUp() override {
        engine::Preferences::SetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED, 1);
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
    }
    engine::GameObject* Find(const std::string& name) {
        for (const auto& scene : h.engine().loadedScenes())
            if (engine::GameObject* go = scene->Find(name)) return go;
        return nullptr;
    }
    engine::Image* ImageOf(const std::string& name) {
        engine::GameObject* go = Find(name);
        return go ? go->GetComponent<engine::Image>() : nullptr;
    }
    static bool HasReadyPicture(const engine::Image* image) {
        return image && image->sprite && image->sprite.texture()->ready();
    }

    engine::TestHarness h;
};

TEST_F(HiddenScreenPicturesTest, EachLoadsItsPictureAheadOfItsScreenAndNeverShowsWithoutIt) {
    ASSERT_TRUE(uitest::WaitFor(h, "GoToLevelSelection"));
    engine::Image* backdrop = ImageOf("Backdrop");
    engine::Image* winPanel = ImageOf("WinPanel");
    engine::Image* quitPanel = ImageOf("QuitDialogPanel");
    ASSERT_TRUE(backdrop && winPanel && quitPanel);
    EXPECT_FALSE(backdrop->sprite);
    EXPECT_FALSE(winPanel->sprite);

    // The quit panel follows once the menu's own pictures are in, or half a second after.
    h.Frames(30);
    engine::Sprite::FinishLoading();
    EXPECT_TRUE(HasReadyPicture(quitPanel));
    EXPECT_FALSE(backdrop->sprite);

    // The grid waits for its backdrop: at no frame is it up without it.
    ASSERT_TRUE(uitest::Click(h, "GoToLevelSelection"));
    bool shownWithout = false;
    auto gridUpWithout = [&] {
        return Find("LevelsSelectionScreen")->activeInHierarchy() && !HasReadyPicture(backdrop);
    };
    ASSERT_TRUE(h.RunUntil([&] {
        shownWithout = shownWithout || gridUpWithout();
        return uitest::Ready("Level 1");
    }));
    EXPECT_FALSE(shownWithout);

    // The win panel loads while a level is chosen; a level waits for it as it starts.
    ASSERT_TRUE(uitest::Click(h, "Level 1"));
    ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
    EXPECT_TRUE(HasReadyPicture(winPanel));
}

}  // namespace
