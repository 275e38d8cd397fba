// The screen stack's rules, the back button and the touch controls, on small hand-built screens.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/object_api.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "game/audio/audio_controller_rig.hpp"
#include "src/ui/backbutton.hpp"
#include "src/ui/custom_button.hpp"
#include "src/ui/custom_button_action.hpp"
#include "src/ui/gameplay_ui.hpp"
#include "src/ui/levels_selection_screen.hpp"
#include "src/ui/mini_loading_ui.hpp"
#include "src/ui/screens_controller.hpp"
#include "src/ui/ui_factory.hpp"

namespace {

using audio_rig::Rig;
using game::AudioFXType;

// Checks the touch controls, the back button, the stack of screens and the paging rule, each on a
// few objects made in the test itself. ClickRig adds a click sound and an event system to the
// audio rig, so a tap travels as a pointer press and release, and its outcome is read from a
// counter and from the click's audio source. The back button and the screens need no sound and use
// a plain harness. The paging rule is a static function and needs no engine.
struct ClickRig : Rig {
    ClickRig() {
        database->audioEffects.push_back(
            audio_rig::Record(AudioFXType::SFX_BUTTON_CLICK, audio_rig::Tone(1000, 0.3f), 0.5f));
        // Routes the record just added to the effects group; back() is that record only as long as
        // nothing is pushed in between.
        database->audioEffects.back().audioMixerGroup = mixer.effects;
        engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Press and release fall in separate frames, so the event system handles the one before the
    // other arrives.
    void Tap(engine::Vector2 at) {
        harness.PointerDown(at);
        harness.Frame();
        harness.PointerUp(at);
        harness.Frame();
    }
    // Tells whether the click is sounding now, not whether it ever did, so ask right after the
    // tap. No source for the sound counts as no click.
    bool Clicked() {
        engine::AudioSource* s = SourceOf(AudioFXType::SFX_BUTTON_CLICK);
        return s && s->isPlaying();
    }
};

TEST(TouchControls, ADisabledCustomButtonClicksAudiblyWithoutFiring) {
    ClickRig rig;
    engine::GameObject* canvas = game::ui::CanvasRoot(engine::Engine::Current().activeScene(), "Canvas", 0);
    int fired = 0;
    game::CustomButton* button =
        game::ui::Button(canvas, "B", {}, game::ui::CENTER, {0, 0}, {200, 200}, [&] { ++fired; });
    rig.harness.Frame();
    button->Disable();
    rig.Tap({540, 960});
    EXPECT_EQ(fired, 0);
    // A disabled button still answers with its sound; Disable holds back the action alone.
    EXPECT_TRUE(rig.Clicked());

    // The same tap now fires, which proves that the point lies on the button and that the earlier
    // zero came from Disable.
    button->Enable();
    rig.Tap({540, 960});
    EXPECT_EQ(fired, 1);
}

TEST(TouchControls, ADisabledCustomButtonActionSwallowsTheClickSilently) {
    ClickRig rig;
    engine::GameObject* canvas = game::ui::CanvasRoot(engine::Engine::Current().activeScene(), "Canvas", 0);
    engine::GameObject* go = game::ui::Element(canvas, "A", game::ui::CENTER, {0, 0}, {200, 200});
    game::ui::Picture(go, {}, engine::Color::white(), true);
    auto* action = go->AddComponent<game::CustomButtonAction>();
    int fired = 0;
    action->SetButtonAction([&] { ++fired; });
    action->Disable();
    rig.Tap({540, 960});
    EXPECT_EQ(fired, 0);
    // Has to be asked before the second tap, which starts the sound. Unlike CustomButton, this
    // control stays silent while disabled.
    EXPECT_FALSE(rig.Clicked());
    action->Enable();
    rig.Tap({540, 960});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(rig.Clicked());
}

TEST(BackButton, PopsTheTopActionOnlyWhileEnabled) {
    engine::TestHarness h;
    auto* back = engine::CreateGameObject("Back")->AddComponent<game::Backbutton>();
    h.Frame();  // enabled from its first frame on
    // Each action writes its own number, so the list shows both which actions ran and in what
    // order.
    std::vector<int> ran;
    back->ExecuteBackButton();  // empty: nothing
    back->AddAction([&] { ran.push_back(1); });
    back->AddAction([&] { ran.push_back(2); });
    back->Disable();
    // The key is pressed and a frame is run while the button is disabled, so the press is used up
    // and cannot fire later, after Enable.
    h.BackKey();
    h.Frame();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(back->count(), 2u) << "a disabled back button keeps its actions";
    back->Enable();
    h.BackKey();
    h.Frame();
    // The key has already taken action 2 off the top; the direct call takes the one below it,
    // which gives 2, 1.
    back->ExecuteBackButton();
    EXPECT_EQ(ran, (std::vector<int>{2, 1}));
}

// Each screen is a canvas whose raycaster is its input switch.
template <class T>
T* Screen(const char* name) {
    // Relies on CanvasRoot putting a GraphicRaycaster on the new object: the screen gets that one
    // as its switch, so SetInteractable and IsInteractable work on something real.
    engine::GameObject* go = game::ui::CanvasRoot(engine::Engine::Current().activeScene(), name, 0);
    auto* screen = go->AddComponent<T>();
    screen->graphicRayCaster.Reset(go->GetComponent<engine::GraphicRaycaster>());
    return screen;
}

TEST(ScreensController, MiniLoadingRestoresEachScreensInputStateAsItWas) {
    engine::TestHarness h;
    auto* controller = engine::CreateGameObject("Screens")->AddComponent<game::ScreensController>();
    auto* grid = Screen<game::LevelsSelectionScreen>("Grid");
    auto* gameplay = Screen<game::GameplayUI>("Gameplay");
    auto* tap = Screen<game::AbstractScreen>("Tap");
    auto* mini = Screen<game::MiniLoadingUI>("Mini");
    // The controller can switch off just the screens it knows, so they are all handed over before
    // the first ShowMiniLoading.
    controller->levelsSelectionScreen.Reset(grid);
    controller->gameplayScreen.Reset(gameplay);
    controller->tapToStartScreen.Reset(tap);
    controller->miniLoading.Reset(mini);
    gameplay->SetInteractable(false);  // already off before the overlay

    controller->ShowMiniLoading();
    // Showing the overlay notes the input state of each screen and then turns it off; hiding puts
    // the noted state back. Here the grid goes on, off, on, while the gameplay screen is noted as
    // off and stays so.
    EXPECT_FALSE(grid->IsInteractable());
    EXPECT_TRUE(mini->gameObject().activeSelf());
    controller->HideMiniLoading();
    EXPECT_TRUE(grid->IsInteractable());
    EXPECT_FALSE(gameplay->IsInteractable()) << "a screen that was off stays off";

    // Twice without a hide: the second call records the screens as already off.
    controller->ShowMiniLoading();
    // The first call notes the grid as on; this one overwrites that with off, so a single hide
    // brings back off. Calls to show and hide therefore have to come in pairs.
    controller->ShowMiniLoading();
    controller->HideMiniLoading();
    EXPECT_FALSE(grid->IsInteractable());
    EXPECT_FALSE(tap->IsInteractable());
}

TEST(LevelsSelection, PageOfALevel) {
    struct Case {
        int level, firstOfPage;
    };
    // The cases sit on both sides of the page edges, 6 and 7, 12 and 13. They fit (n - 1) / 6 * 6
    // + 1 in whole numbers: for 24, 23 / 6 is 3, and 3 * 6 + 1 = 19.
    for (const Case& c :
         {Case{1, 1}, Case{5, 1}, Case{6, 1}, Case{7, 7}, Case{12, 7}, Case{13, 13}, Case{24, 19}})
        EXPECT_EQ(game::LevelsSelectionScreen::GetMinLevelByLevelNumber(c.level), c.firstOfPage) << c.level;
}

}  // namespace
