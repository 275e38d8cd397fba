// Strokes through the input queue: start, progress, release, UI interruptions, the pool and its
// activation list, restarts and the developer switch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/object_api.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/material.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "src/audio/audio_controller.hpp"
#include "src/audio/audio_database.hpp"
#include "src/audio/audio_source_controller.hpp"
#include "src/level/play/game_controller.hpp"
#include "tests/game/drawing/drawing_scene.hpp"

using namespace game;
using drawing_test::DrawingScene;

namespace {

// A bottom band of UI (screen y 0..300, world y below about −3.4) over which strokes stop, and
// an audio controller whose only sound is the pop.
class DrawTest : public DrawingScene {
protected:
    // The pool size has to be set before Load, which builds the scene from the setup. Two rails
    // are few enough for a third stroke to exhaust the pool.
    void SetUp() override {
        h.engine().AddSystem(std::make_unique<engine::AudioSystem>());
        setup.poolSize = 2;
        Load();
        drawn = RailObject::OnLineDrawn().Add([this] { ++linesDrawn; });
    }
    void BuildExtras(engine::Scene& s) override {
        auto* audio = s.CreateGameObject("Audio")->AddComponent<AudioController>();
        audio->audioDatabase = std::make_shared<AudioDatabase>();
        AudioFX pop;
        pop.fxType = AudioFXType::SFX_POP;
        pop.clip = engine::AudioClip::FromMono("pop", 48000, std::vector<float>(48000, 0.1f));
        audio->audioDatabase->audioEffects.push_back(pop);
        auto* source = s.CreateGameObject("Source");
        // There is only one source, so a pop that is still playing would block the next one;
        // Popped therefore stops the sound after reading it.
        auto* controller = source->AddComponent<AudioSourceController>();
        controller->audioSource = source->AddComponent<engine::AudioSource>();
        audio->audioSourcesControllers.push_back(controller);
        // The list holds a copy of the local record, so the pointer must go to that element. It is
        // taken after the last push_back, as growing the vector could move the elements.
        popFX = &audio->audioDatabase->audioEffects.back();

        s.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        auto* canvasGo = s.CreateGameObject("Canvas");
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::GraphicRaycaster>();
        auto* band = s.CreateGameObject("Band", &canvasGo->transform());
        auto* rect = band->AddComponent<engine::RectTransform>();
        // The anchors span the bottom edge and the pivot sits on it, so a size delta of 0 by 300
        // gives a band as wide as the canvas and 300 high.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = {0, 300};
        band->AddComponent<engine::Image>();
    }
    RailObject* Rail(int i) { return draw->railsObjects[static_cast<size_t>(i)]; }
    // Whether the pop started since the last call.
    bool Popped() {
        // The state is read before the stop. Stopping also resets the check, so each call reports
        // only on what happened since the previous one.
        const bool playing = popFX->IsPlaying();
        popFX->Stop();
        return playing;
    }
    // A stroke long enough for a rail, starting at height y.
    void FullStroke(float y) { Stroke({{-1, y, 0}, {0, y, 0}, {1, y, 0}}); }

    static constexpr Vector3 OVER_UI{0, -4.2f, 0};
    engine::Connection drawn;
    int linesDrawn = 0;
    AudioFX* popFX = nullptr;
};

}  // namespace

TEST_F(DrawTest, StrokeShowsThePreviewAndBuildsTheRailOnRelease) {
    // The final false leaves the pointer down, so the checks see the stroke while it is still in
    // progress.
    Stroke({{-1, 0, 0}, {0, 0, 0}, {1, 0.5f, 0}}, false);
    EXPECT_TRUE(draw->touching);
    ASSERT_EQ(Rail(0), draw->currentRail);
    EXPECT_FALSE(Rail(0)->gameObject().activeSelf()) << "hidden while drawn";
    EXPECT_GT(Rail(0)->points.size(), 3u) << "gaps filled between the pointer's frames";

    engine::LineRenderer& preview = *draw->validLineLR;
    ASSERT_EQ(static_cast<int>(draw->lineRendererPoints.size()), preview.positionCount());
    EXPECT_EQ(draw->lineRendererPoints.back(), preview.GetPosition(preview.positionCount() - 1));
    EXPECT_FLOAT_EQ(0, preview.GetPosition(0).z);
    const engine::Vector2 scale =
        preview.material()->GetTextureScale(engine::Material::PropertyToID("_AnimatedTex"));
    // The texture repeats in proportion to the number of points, 0.33 per point: ten points would
    // give a scale of 3.3.
    EXPECT_FLOAT_EQ(preview.positionCount() * 0.33f, scale.x);
    EXPECT_FLOAT_EQ(setup.width, preview.startWidth);

    Release({1, 0.5f, 0});
    EXPECT_FALSE(draw->touching);
    EXPECT_EQ(nullptr, draw->currentRail);
    EXPECT_TRUE(Rail(0)->gameObject().activeSelf());
    EXPECT_EQ(RailObject::State::DRAWN, Rail(0)->state);
    EXPECT_EQ(1, linesDrawn);
    EXPECT_EQ(0, preview.positionCount()) << "preview cleared once the stroke ends";
    // The point has gone from world to screen and back, hence the tolerance.
    EXPECT_NEAR(-1, Rail(0)->points.front().x, 1e-3f);
}

// A single point is too short for a rail, so the rail is hidden again and no drawn event fires.
// The activation list is not rolled back, which later affects the choice of rail when the pool
// runs out.
TEST_F(DrawTest, TapPlaysThePopAndLeavesNoRail) {
    Stroke({{0, 0, 0}});
    EXPECT_TRUE(Popped());
    EXPECT_EQ(1u, Rail(0)->points.size());
    EXPECT_FALSE(Rail(0)->gameObject().activeSelf());
    EXPECT_EQ(0, linesDrawn);
    EXPECT_EQ(std::vector<RailObject*>{Rail(0)}, draw->activatedRails) << "its entry stays behind";
}

// Being interrupted and being finished are separate: the pointer over UI ends touching and clears
// the preview, but currentRail keeps its points. Only a release outside UI builds the rail from
// them.
TEST_F(DrawTest, ReleaseOverUIBuildsNothingUntilALaterReleaseOutside) {
    Stroke({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, OVER_UI}, false);
    EXPECT_FALSE(draw->touching) << "the pointer over UI interrupts the stroke";
    EXPECT_EQ(0, draw->validLineLR->positionCount());
    const size_t gathered = Rail(0)->points.size();
    Release(OVER_UI);
    EXPECT_FALSE(Popped());
    EXPECT_EQ(0, linesDrawn);
    EXPECT_EQ(Rail(0), draw->currentRail) << "kept for a later release";

    // Moving back out does not resume the stroke; the next release builds what was gathered.
    h.PointerMove(Screen({2, 2, 0}));
    h.Frame();
    EXPECT_EQ(gathered, Rail(0)->points.size());
    Release({2, 2, 0});
    EXPECT_TRUE(Popped());
    EXPECT_EQ(1, linesDrawn);
    EXPECT_TRUE(Rail(0)->gameObject().activeSelf());
    // The release position (2, 2) lies away from the stroke and is not added, so the rail ends
    // where the gathering stopped.
    EXPECT_EQ(gathered, Rail(0)->points.size());
}

TEST_F(DrawTest, PressOverUIStartsNothingButTheReleaseStillPops) {
    // Moving out of the band with the pointer still down starts no stroke either; only a press
    // outside UI does.
    Stroke({OVER_UI, {0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(draw->activatedRails.empty());
    EXPECT_EQ(0, linesDrawn);
    EXPECT_TRUE(Popped()) << "a release outside UI pops with no stroke in progress";
}

TEST_F(DrawTest, NothingHappensWhileDrawingIsDisabled) {
    draw->DisableDraw();
    FullStroke(0);
    // Disabling also silences the pop, which an enabled release outside UI would play even without
    // a stroke.
    EXPECT_FALSE(Popped());
    EXPECT_TRUE(draw->activatedRails.empty());
    EXPECT_EQ(0, ActivePoolRails());
}

// With no hidden rail left, the rail named by the first activation entry is taken from the screen,
// reports that it was disabled, and is drawn anew.
TEST_F(DrawTest, ExhaustedPoolReusesTheRailOfTheEarliestStroke) {
    FullStroke(0);
    FullStroke(1);
    ASSERT_EQ(2, ActivePoolRails());
    int rail0Disabled = 0;
    auto c = Rail(0)->OnLineDisabled.Add([&] { ++rail0Disabled; });

    FullStroke(2);
    EXPECT_EQ(1, rail0Disabled);
    // Rail 0's entry has moved from the front to the back, so rail 1 would be the next to go.
    EXPECT_EQ((std::vector<RailObject*>{Rail(1), Rail(0)}), draw->activatedRails);
    EXPECT_NEAR(2, Rail(0)->points.front().y, 1e-3f) << "rail 0 now carries the third stroke";
    EXPECT_NEAR(1, Rail(1)->points.front().y, 1e-3f);
    EXPECT_EQ(2, ActivePoolRails());
}

// Reuse goes by the first entry of the activation list, not by the age of the visible strokes.
// Restart leaves entries behind, so the list can name a rail twice and grow longer than the pool.
TEST_F(DrawTest, StaleActivationEntryDecidesWhichRailIsTaken) {
    FullStroke(0);  // rail 0
    FullStroke(1);  // rail 1
    Rail(0)->LineTouched();
    // The extra 0.1 s lets the fade finish, leaving rail 1 as the only entry.
    h.Seconds(drawing_test::TIME_TO_LINE_OUT + 0.1f);  // rail 0 fades out and releases its entry
    ASSERT_FALSE(Rail(0)->gameObject().activeSelf());
    FullStroke(2);    // rail 0 again: entries rail 1, rail 0
    draw->Restart();  // hides both; the entries stay behind
    FullStroke(3);    // rail 0 (first free in pool order)
    FullStroke(4);    // rail 1
    ASSERT_EQ((std::vector<RailObject*>{Rail(1), Rail(0), Rail(0), Rail(1)}), draw->activatedRails);

    FullStroke(5);  // the stale first entry names rail 1, although rail 0's stroke is older
    EXPECT_NEAR(3, Rail(0)->points.front().y, 1e-3f);
    EXPECT_NEAR(5, Rail(1)->points.front().y, 1e-3f);
    // Only the first entry was removed and one was added at the end, so the list stays at four
    // entries for two rails.
    EXPECT_EQ((std::vector<RailObject*>{Rail(0), Rail(0), Rail(1), Rail(1)}), draw->activatedRails);
}

TEST_F(DrawTest, RestartEventsClearThePreviewAndHideRailsUnlessTestingLines) {
    struct Case {
        const char* name;
        // Points to the static accessor that returns the event, so each row can raise a different
        // one through the same call.
        engine::Event<>& (*event)();
        bool testingLines;
    };
    const Case cases[] = {
        {"restarted", &GameController::OnLevelRestarted, false},
        {"next level", &GameController::OnNextLevel, false},
        {"passed", &GameController::OnLevelPassed, false},
        {"passed, testingLines", &GameController::OnLevelPassed, true},
    };
    // Supplies the testingLines flag, which decides whether a passed level hides the rails.
    auto* gc = scene->CreateGameObject("GameController")->AddComponent<GameController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gc->testingLines = c.testingLines;
        FullStroke(0);
        // Leaves one finished, visible rail and one hidden rail still being drawn, so both kinds
        // meet the event.
        Stroke({{-1, 1, 0}, {0, 1, 0}}, false);  // finger still down
        ASSERT_GT(draw->validLineLR->positionCount(), 0);

        c.event().Raise();
        EXPECT_EQ(0, draw->validLineLR->positionCount());
        EXPECT_TRUE(draw->lineRendererPoints.empty());
        EXPECT_TRUE(draw->touching) << "the stroke goes on into the restarted level";
        if (c.testingLines) {
            // The finished rail stays; the one under the finger was hidden already and does not
            // count.
            EXPECT_EQ(1, ActivePoolRails());
        } else {
            EXPECT_EQ(0, ActivePoolRails());
            for (RailObject* r : draw->railsObjects) EXPECT_TRUE(r->points.empty());
        }
        // Ends the open stroke and hides both rails, so that the next case starts with a free pool
        // and no finger down.
        Release({0, 1, 0});
        draw->Restart();
    }
}

TEST_F(DrawTest, UnsubscribesFromRestartsWhileInactive) {
    FullStroke(0);
    draw->gameObject().SetActive(false);
    GameController::OnLevelRestarted().Raise();
    // The rail is still visible, so the event did not reach the inactive object.
    EXPECT_EQ(1, ActivePoolRails());
}

TEST_F(DrawTest, WithoutALevelCameraNoStrokeStarts) {
    // Screen positions are worked out while the level camera still exists, and the stroke is then
    // played by hand from them.
    const engine::Vector2 a = Screen({-1, 0, 0}), b = Screen({0, 0, 0}), c = Screen({1, 0, 0});
    engine::Destroy(cam->gameObject());  // the level scene went away; the next one is not in yet
    h.Frame();
    h.PointerDown(a);
    h.Frame();
    h.PointerMove(b);
    h.Frame();
    h.PointerMove(c);
    h.Frame();
    h.PointerUp(c);
    h.Frame();
    EXPECT_TRUE(draw->activatedRails.empty());
    EXPECT_EQ(0, ActivePoolRails());
}

TEST_F(DrawTest, EmptyPoolStartsNoStroke) {
    // Empties only the list that strokes pick from; with no rail to take, the press must not mark
    // a stroke as begun.
    draw->railsObjects.clear();
    FullStroke(0);
    EXPECT_FALSE(draw->touching);
    EXPECT_TRUE(draw->activatedRails.empty());
}
