// A touch on a locked level square answers with a shake and the locked sound, and loads nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e/ui_driver.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "src/app/boot.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/audio/game_audio.hpp"
#include "src/common/singleton.hpp"
#include "src/level/play/game_controller.hpp"
#include "src/ui/square_level_ui.hpp"
#include "support/scratch_folder.hpp"

namespace {

// Boots the whole game under the test harness, presses its way to the level grid and clicks a
// square that is still locked. The sound is checked by asking the audio controller's sources what
// they are playing, the shake by sampling the square's x on each frame. The resting x has to be
// read before the click, since each later offset is measured from it.
class LockedSquareTest : public testsupport::ScratchFolderTest {
protected:
    // A missing controller, an empty slot or a source without a clip counts as not playing, so no
    // pointer is followed unchecked.
    static bool Playing(const std::string& clipName) {
        auto* audio = game::Singleton<game::AudioController>::instance();
        if (!audio) return false;
        return std::any_of(audio->audioSourcesControllers.begin(), audio->audioSourcesControllers.end(),
                           [&](const auto& c) {
                               const engine::AudioSource* s = c ? c->audioSource.get() : nullptr;
                               return s && s->isPlaying() && s->clip && s->clip->name() == clipName;
                           });
    }
    engine::TestHarness h;
};

TEST_F(LockedSquareTest, ALockedSquareShakesAndSoundsAndStaysOnTheGrid) {
    game::InstallGameAudio(h.engine());  // loopback: sounds play and end in step with the frames
    game::RegisterScenes(h.engine());
    game::BootGame(h.engine());
    for (const char* step : {"Yes", "GoToLevelSelection"}) {
        ASSERT_TRUE(uitest::WaitFor(h, step)) << step;
        ASSERT_TRUE(uitest::Click(h, step)) << step;
    }
    ASSERT_TRUE(uitest::WaitFor(h, "Level 3"));
    h.Frames(30);
    const auto before = uitest::Named("Level 3");
    ASSERT_EQ(before.size(), 1u);
    const float restX = before.front().rect.x;

    ASSERT_TRUE(uitest::Click(h, "Level 3"));
    EXPECT_TRUE(Playing("locked"));
    EXPECT_FALSE(Playing("button_click")) << "not the click of a square that opens";
    float widest = 0;
    // The cast drops a part frame, and the 6 extra frames cover it and leave time to come to rest:
    // 0.5 s would give 30 + 6 = 36.
    const int frames = static_cast<int>(game::SquareLevelUI::SHAKE_SECONDS * 60) + 6;
    for (int i = 0; i < frames; ++i) {
        h.Frame();
        const auto now = uitest::Named("Level 3");
        ASSERT_EQ(now.size(), 1u);
        widest = std::max(widest, std::abs(now.front().rect.x - restX));
    }
    // Sampling once a frame can miss the peak of the swing, hence a lower bound of only 40 % of
    // it.
    EXPECT_GT(widest, game::SquareLevelUI::SHAKE_PIXELS * 0.4f) << "a shake anyone can see";
    EXPECT_LE(widest, game::SquareLevelUI::SHAKE_PIXELS + 0.5f);
    EXPECT_FLOAT_EQ(uitest::Named("Level 3").front().rect.x, restX) << "and back in its place";
    EXPECT_EQ(game::GameController::CurrentLevel(), nullptr);
    EXPECT_TRUE(uitest::Ready("Level 1")) << "still on the grid";
}

}  // namespace
