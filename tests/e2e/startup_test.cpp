// The game started as the executable starts it: splash, loading screen, consent or menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "e2e/ui_driver.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "src/app/boot.hpp"
#include "src/common/game_settings.hpp"
#include "src/common/singleton.hpp"
#include "src/progression/player_config_module.hpp"
#include "src/scenes/consent_pop_up_fade.hpp"
#include "src/scenes/scene_loader.hpp"
#include "src/scenes/scene_name.hpp"
#include "src/scenes/screen_loading.hpp"
#include "src/services/popup_coppa.hpp"
#include "src/ui/screens_controller.hpp"
#include "support/scratch_folder.hpp"

namespace {

using game::SceneName;

// Boots the game inside the test process, runs it until a condition holds, and then checks the
// loaded scenes, the stored consent, the loading screen or the quit request. The consent
// preference decides whether a run lands on the pop-up or the menu, so a test that wants the menu
// directly stores it before Boot. Clicks go through uitest by element name, and BatchOver tells
// when scene loading has settled, which comes before any comparison of the exact set of scenes.
constexpr int Index(SceneName s) {
    return static_cast<int>(s);
}

class StartupTest : public testsupport::ScratchFolderTest {
protected:
    // Called by the tests rather than from SetUp, so that a test can write preferences first.
    // Scenes are registered before the game starts.
    void Boot() {
        game::RegisterScenes(h.engine());
        game::BootGame(h.engine());
    }
    // Looks at build indices 0 to MAIN_MENU, in rising order; a scene with a higher index does not
    // show up in the result.
    std::vector<int> LoadedScenes() const {
        std::vector<int> out;
        for (int i = 0; i <= Index(SceneName::MAIN_MENU); ++i)
            if (engine::SceneManager::IsLoaded(i)) out.push_back(i);
        return out;
    }
    game::Screen_Loading* Loading() { return game::Singleton<game::Screen_Loading>::instance(); }
    // False until the loader exists and holds its loading screen, so a wait on it cannot end
    // before start-up has begun. After that an idle loader is not enough: no process may be
    // current (index -1), and the bridge and splash scenes must be gone as well.
    bool BatchOver() {
        auto* loader = game::Singleton<game::SceneLoader>::instance();
        return loader && loader->screenLoading.get() && !loader->IsRunning() &&
               loader->asyncProcessesDirector.currentProcessIndex == -1 &&
               !engine::SceneManager::IsLoaded(Index(SceneName::BRIDGE_SCENE)) &&
               !engine::SceneManager::IsLoaded(Index(SceneName::SPLASH));
    }

    engine::TestHarness h;
};

TEST_F(StartupTest, TheStoredConsentChoosesTheFirstSceneAndOnlyItRemains) {
    struct Case {
        int stored;  // -1: absent
        SceneName target;
        const char* firstElement;
    };
    for (const Case& c : {Case{-1, SceneName::COPPA, "Yes"}, Case{0, SceneName::COPPA, "Yes"},
                          Case{1, SceneName::MAIN_MENU, "GoToLevelSelection"}}) {
        SCOPED_TRACE(c.stored);
        // Each case boots an engine of its own, and the fixture's h is never booted here.
        engine::TestHarness run;
        // Removes what the previous case stored; the -1 case needs the key to be absent, which is
        // not the same as a stored 0.
        engine::Preferences::DeleteKey(game::PlayerConfigModule::KEY_COPPA_ACCEPTED);
        if (c.stored >= 0)
            engine::Preferences::SetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED, c.stored);
        game::RegisterScenes(run.engine());
        game::BootGame(run.engine());
        ASSERT_TRUE(run.RunUntil([&] { return BatchOver(); }, 600));
        EXPECT_EQ(LoadedScenes(), std::vector<int>{Index(c.target)});
        EXPECT_TRUE(uitest::WaitFor(run, c.firstElement));
        // The loader, the loading screen and the data manager outlive the scenes they came in.
        EXPECT_NE(game::Singleton<game::SceneLoader>::instance(), nullptr);
        EXPECT_NE(Loading(), nullptr);
    }
}

// The batch starts only once the loading screen has faded in; its percentage only rises, from 0%,
// never past 100%; its camera goes off only when the fade-out has ended.
TEST_F(StartupTest, LoadingScreenFadesInBeforeTheBatchCountsUpAndHidesAfterItsFadeOut) {
    Boot();
    std::vector<int> shown;
    // Stays -1 until the bridge scene is first seen, so the alpha is taken once, at that moment.
    // If the bridge never came, the comparison with 1 below would fail.
    float alphaWhenBridgeCame = -1;
    bool cameraOffBeforeFadeOut = false;
    bool sawCameraOn = false;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            game::Screen_Loading* loading = Loading();
            if (!loading) return false;
            const float alpha = loading->canvasGroup->alpha;
            if (alphaWhenBridgeCame < 0 && engine::SceneManager::IsLoaded(Index(SceneName::BRIDGE_SCENE)))
                alphaWhenBridgeCame = alpha;
            const std::string text = loading->lbPercentage->text;
            // stoi stops at the percent sign: "37%" gives 37.
            const int value = std::stoi(text);
            // Only changes are kept, so 0, 0, 12, 12, 40 becomes 0, 12, 40. A fall would be
            // recorded too, and the is_sorted check would catch it.
            if (shown.empty() || shown.back() != value) shown.push_back(value);
            const bool cameraOn = loading->cam->gameObject().activeSelf();
            sawCameraOn = sawCameraOn || cameraOn;
            if (sawCameraOn && !cameraOn && alpha > 0) cameraOffBeforeFadeOut = true;
            // A camera that is off counts as hidden only after it has been seen on; otherwise the
            // state before the screen appears would end the run at once.
            return sawCameraOn && !cameraOn && BatchOver();
        },
        900));
    EXPECT_FLOAT_EQ(alphaWhenBridgeCame, 1.0f);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_GE(shown.back(), 85) << "the last unloads run while the consent scene hides the screen";
    EXPECT_LE(shown.back(), 100);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_GT(shown.size(), 3u) << "the percentage shows the batch's progress, not only its ends";
    EXPECT_FALSE(cameraOffBeforeFadeOut);
}

TEST_F(StartupTest, PercentageIsTruncatedAndBounded) {
    struct Case {
        float progress;
        const char* text;
    };
    // 0.376 tells truncation from rounding, which would give 38%, and 0.999 must not claim 100%
    // early. 1.2 and -0.1 lie outside the range and are held to its ends.
    for (const Case& c : {Case{0, "0%"}, Case{0.376f, "37%"}, Case{0.999f, "99%"}, Case{1, "100%"},
                          Case{1.2f, "100%"}, Case{-0.1f, "0%"}})
        EXPECT_EQ(game::Screen_Loading::FormatPercentage(c.progress), c.text) << c.progress;
}

// The pop-up can be answered while the first batch is still unloading: the menu must still come.
TEST_F(StartupTest, YesOnTheFirstFrameOfThePopUpReachesTheMenu) {
    Boot();
    // The pop-up takes touches from its first frame, before it has faded in; the driver finds
    // only what can be seen, so the fade is skipped to its end for it.
    game::ConsentPopUpFade* fade = nullptr;
    ASSERT_TRUE(h.RunUntil(
        [&] {
            fade = h.engine().FindObjectOfType<game::ConsentPopUpFade>();
            return fade && fade->popUp && fade->popUp->activeSelf();
        },
        600));
    fade->group->alpha = 1;
    ASSERT_TRUE(uitest::Ready("Yes"));
    ASSERT_TRUE(uitest::Click(h, "Yes"));
    EXPECT_EQ(engine::Preferences::GetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED), 1);
    ASSERT_TRUE(uitest::WaitFor(h, "GoToLevelSelection"));
    ASSERT_TRUE(h.RunUntil([&] { return BatchOver(); }, 600));
    EXPECT_EQ(LoadedScenes(), std::vector<int>{Index(SceneName::MAIN_MENU)});
}

// A request made while a batch runs waits for it, and is dropped if by then its starting scene is
// gone or its target is in: the second "to the menu" would otherwise bring a second menu.
TEST_F(StartupTest, ARequestThatNoLongerAppliesWhenItsTurnComesIsDropped) {
    struct Case {
        const char* name;
        std::function<void(game::SceneLoader&)> second;
    };
    const Case cases[] = {
        {"the same request twice", [](game::SceneLoader& l) { l.GoToMainMenuFromCOPPA(); }},
        {"from a scene already gone", [](game::SceneLoader& l) { l.GoToCOPPA(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::TestHarness run;
        engine::Preferences::DeleteKey(game::PlayerConfigModule::KEY_COPPA_ACCEPTED);
        game::RegisterScenes(run.engine());
        game::BootGame(run.engine());
        ASSERT_TRUE(run.RunUntil([&] { return BatchOver() && uitest::Ready("Yes"); }, 600));
        auto* loader = game::Singleton<game::SceneLoader>::instance();
        loader->GoToMainMenuFromCOPPA();
        c.second(*loader);
        ASSERT_TRUE(uitest::WaitFor(run, "GoToLevelSelection"));
        ASSERT_TRUE(run.RunUntil([&] { return BatchOver(); }, 600));
        run.Frames(120);  // time for a replayed batch to show itself
        EXPECT_EQ(LoadedScenes(), std::vector<int>{Index(SceneName::MAIN_MENU)});
        EXPECT_EQ(run.engine().FindObjectsOfType<game::ScreensController>().size(), 1u);
        EXPECT_FALSE(loader->IsRunning());
    }
}

TEST_F(StartupTest, PolicyLinksOpenTheirPagesAndChangeNothingElseWhileNoQuitsWithoutConsent) {
    Boot();
    ASSERT_TRUE(uitest::WaitFor(h, "GoToPrivacyPolicy"));
    auto* popup = h.engine().FindObjectOfType<game::PopUp_Coppa>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> opened;
    popup->openUrl = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    ASSERT_TRUE(uitest::Click(h, "GoToPrivacyPolicy"));
    ASSERT_TRUE(uitest::Click(h, "GoToTerms"));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].starts_with("file://") && opened[0].ends_with("/policy/privacy.html")) << opened[0];
    EXPECT_TRUE(opened[1].ends_with("/policy/terms.html")) << opened[1];
    EXPECT_TRUE(uitest::Ready("Yes")) << "the pop-up stays";
    EXPECT_FALSE(engine::Preferences::HasKey(game::PlayerConfigModule::KEY_COPPA_ACCEPTED));

    // The text says what has happened before the answer and when the full-screen advert comes.
    const auto text = uitest::Named("ConsentText");
    ASSERT_EQ(text.size(), 1u);
    const int minutes = static_cast<int>(game::GameSettings::Get().interstitialIntervalSeconds / 60);
    for (const std::string& says : {std::string("saved a new game"), std::string("internet time server"),
                                    std::string("on a restart"), std::string("before the next level"),
                                    "at most once per " + std::to_string(minutes) + " minutes of play"})
        EXPECT_NE(text.front().text.find(says), std::string::npos) << says;

    ASSERT_TRUE(uitest::Click(h, "No"));
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_FALSE(engine::Preferences::HasKey(game::PlayerConfigModule::KEY_COPPA_ACCEPTED));
}

// The loading screen leaves the consent scene's backdrop and logo; only then does the pop-up fade
// in, as one picture: at no frame does its panel lie under the fading loading screen.
TEST_F(StartupTest, TheConsentPopUpFadesInAsOnePictureOnceTheLoadingScreenHasGone) {
    Boot();
    engine::CanvasGroup* group = nullptr;
    int loadingFrames = 0, fadeFrames = 0;
    for (int frame = 0; frame < 600 && !(group && group->alpha >= 1); ++frame) {
        h.Frame();
        auto* fade = h.engine().FindObjectOfType<game::ConsentPopUpFade>();
        auto* loading = h.engine().FindObjectOfType<game::Screen_Loading>();
        if (!fade) continue;
        group = fade->group.get();
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->fadeAsOnePicture);
        if (loading && loading->IsShowing()) {
            ++loadingFrames;
            EXPECT_EQ(group->alpha, 0) << "frame " << frame << ": under the loading screen";
        } else if (group->alpha > 0) {
            ++fadeFrames;
        }
    }
    ASSERT_NE(group, nullptr);
    EXPECT_GE(group->alpha, 1.0f);
    EXPECT_GT(loadingFrames, 0);
    EXPECT_NEAR(fadeFrames, game::ConsentPopUpFade::FADE_SECONDS * 60, 2) << "a short fade";
    EXPECT_TRUE(uitest::Ready("Yes"));
}

// Without a browser opener (none on the search path) a link shows its page's address instead of
// doing nothing; the dialog closes back to the pop-up.
TEST_F(StartupTest, ALinkNoBrowserCanOpenShowsItsAddress) {
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    const std::filesystem::path empty = dir / "no_programs";
    std::filesystem::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    Boot();
    ASSERT_TRUE(uitest::WaitFor(h, "GoToPrivacyPolicy"));
    for (const char* link : {"GoToPrivacyPolicy", "GoToTerms"}) {
        SCOPED_TRACE(link);
        ASSERT_TRUE(uitest::Click(h, link));
        h.Frame();
        EXPECT_TRUE(uitest::Ready("CloseLinkAddress"));
        const auto text = uitest::Named("LinkAddressText");
        ASSERT_EQ(text.size(), 1u);
        const std::string& want = std::string(link) == "GoToTerms"
                                      ? game::GameSettings::Get().termsUrl
                                      : game::GameSettings::Get().privacyPolicyUrl;
        EXPECT_EQ(text.front().text, want);
        EXPECT_FALSE(uitest::Ready("Yes")) << "the dialog lies over the pop-up";
        ASSERT_TRUE(uitest::Click(h, "CloseLinkAddress"));
        EXPECT_FALSE(uitest::Ready("CloseLinkAddress"));
        EXPECT_TRUE(uitest::Ready("Yes"));
    }
    setenv("PATH", savedPath.c_str(), 1);
    EXPECT_FALSE(engine::Preferences::HasKey(game::PlayerConfigModule::KEY_COPPA_ACCEPTED));
}

TEST_F(StartupTest, BackFromTheGridRightAfterStartShowsTapToStart) {
    engine::Preferences::SetInt(game::PlayerConfigModule::KEY_COPPA_ACCEPTED, 1);
    Boot();
    ASSERT_TRUE(uitest::WaitFor(h, "GoToLevelSelection"));
    ASSERT_TRUE(uitest::Click(h, "GoToLevelSelection"));
    ASSERT_TRUE(uitest::WaitFor(h, "Level 1"));
    h.BackKey();
    h.Frames(2);
    EXPECT_TRUE(uitest::Ready("GoToCurrentLevel"));
    EXPECT_FALSE(uitest::Ready("Level 1"));
    EXPECT_FALSE(h.engine().quitRequested());

    // Grid, level, back, back: the stack still holds a return to tap-to-start (every entry to the
    // grid pushes one), yet on tap-to-start Escape asks "Quit?" and only Yes quits.
    ASSERT_TRUE(uitest::Click(h, "GoToLevelSelection"));
    ASSERT_TRUE(uitest::WaitFor(h, "Level 1"));
    ASSERT_TRUE(uitest::Click(h, "Level 1"));
    ASSERT_TRUE(uitest::WaitFor(h, "RestartLevelButton"));
    for (const char* shown : {"Level 1", "GoToCurrentLevel"}) {
        h.BackKey();
        h.Frames(2);
        ASSERT_TRUE(uitest::Ready(shown));
        ASSERT_FALSE(h.engine().quitRequested());
    }
    // Each step: what to do, then whether the dialog shows.
    struct Step {
        const char* what;
        bool back;
        const char* click;
        bool asking;
    };
    for (const Step& step :
         {Step{"Escape asks", true, nullptr, true}, Step{"Escape again keeps playing", true, nullptr, false},
          Step{"Escape asks again", true, nullptr, true}, Step{"No keeps playing", false, "QuitNo", false},
          Step{"and asks once more", true, nullptr, true}}) {
        SCOPED_TRACE(step.what);
        if (step.back) {
            h.BackKey();
            h.Frames(2);
        } else {
            ASSERT_TRUE(uitest::Click(h, step.click));
        }
        EXPECT_EQ(uitest::Ready("QuitYes"), step.asking);
        EXPECT_EQ(uitest::Ready("GoToLevelSelection"), !step.asking) << "the dialog takes every touch";
        ASSERT_FALSE(h.engine().quitRequested());
    }
    ASSERT_TRUE(uitest::Click(h, "QuitYes"));
    EXPECT_TRUE(h.engine().quitRequested());
}

}  // namespace
