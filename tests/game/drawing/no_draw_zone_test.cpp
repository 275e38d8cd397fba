// No-drawing zones: presses in them start nothing, points in or across them are refused and the
// blocked segment shows; the segment test covers the whole step and a tenth of its square ahead.
// Points out of any pointer's reach, and points past a stroke's cap, are refused the same way.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object_api.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "src/common/layers.hpp"
#include "src/drawing/draw_utils.hpp"
#include "tests/game/drawing/drawing_scene.hpp"

using namespace game;
using drawing_test::DrawingScene;

namespace {

class NoDrawZoneTest : public DrawingScene {
protected:
    void SetUp() override { Load(); }
    // An axis-aligned zone on the no-drawing layer (or another layer).
    engine::BoxCollider* Zone(Vector3 center, engine::Vector2 size, int layer = Layers::NO_DRAW_ZONE) {
        auto* go = scene->CreateGameObject("Zone");
        go->layer = layer;
        go->transform().localPosition = center;
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        return box;
    }
    RailObject* Rail0() { return draw->railsObjects[0]; }
};

}  // namespace

TEST_F(NoDrawZoneTest, PressInAZoneStartsNothing) {
    Zone({0, 0, 0}, {2, 2});
    Stroke({{0, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_FALSE(draw->touching);
    EXPECT_TRUE(draw->activatedRails.empty());
    EXPECT_EQ(0, ActivePoolRails());
}

TEST_F(NoDrawZoneTest, ZonesOnOtherLayersDoNotBlock) {
    Zone({0, 0, 0}, {2, 2}, Layers::DEFAULT);
    Stroke({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(1, ActivePoolRails());
}

TEST_F(NoDrawZoneTest, EnteringAZoneShowsTheBlockedSegmentAndLeavingResumesFromTheLastPoint) {
    Zone({0, 2, 0}, {6, 1});  // a band across y = 1.5 … 2.5
    Stroke({{0, 0, 0}, {0, 1, 0}}, false);
    const Vector3 lastAccepted = Rail0()->points.back();
    const size_t gathered = Rail0()->points.size();

    h.PointerMove(Screen({0.5f, 2, 0}));  // inside the band
    h.Frame();
    EXPECT_TRUE(draw->touching) << "the stroke goes on";
    EXPECT_EQ(gathered, Rail0()->points.size());
    engine::LineRenderer& blocked = *draw->invalidLineLR;
    ASSERT_EQ(2, blocked.positionCount());
    EXPECT_EQ(lastAccepted, blocked.GetPosition(0));
    EXPECT_NEAR(0.5f, blocked.GetPosition(1).x, 1e-3f);
    EXPECT_NEAR(2, blocked.GetPosition(1).y, 1e-3f);
    EXPECT_FLOAT_EQ(setup.width, blocked.startWidth);

    h.PointerMove(Screen({1, 1.2f, 0}));  // out again, below the band
    h.Frame();
    EXPECT_EQ(0, blocked.positionCount());
    ASSERT_GT(Rail0()->points.size(), gathered + 1) << "the gap from the last accepted point is filled";
    EXPECT_NEAR(1, Rail0()->points.back().x, 1e-3f);
    Release({1, 1.2f, 0});
    EXPECT_EQ(1, ActivePoolRails());
}

TEST_F(NoDrawZoneTest, SegmentTestCoversTheWholeStepAndATenthOfItsSquareAhead) {
    struct Case {
        const char* name;
        float step;       // distance from the last accepted point to the pointer, along +x
        float zoneStart;  // a thin zone's near edge, distance from the last point
        bool valid;
    };
    const Case cases[] = {
        {"step 1, zone within 0.1", 1, 0.05f, false},
        {"step 1, zone halfway", 1, 0.5f, false},
        {"step 1.6, zone jumped in one frame", 1.6f, 0.7f, false},
        {"step 1, zone just beyond the pointer", 1, 1.1f, true},
        {"step 20, zone beyond the pointer", 20, 30, false},
        {"step 20, zone past 40", 20, 41, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 last{-30, 0, 0};
        engine::BoxCollider* zone = Zone(last + Vector3{c.zoneStart + 0.01f, 0, 0}, {0.02f, 1});
        draw->lineRendererPoints = {last};
        EXPECT_EQ(c.valid, draw->IsValidLine(last + Vector3{c.step, 0, 0}));
        engine::Destroy(zone->gameObject());
        h.Frame();
    }
    draw->lineRendererPoints.clear();
    EXPECT_TRUE(draw->IsValidLine({100, 0, 0})) << "valid while nothing is gathered";
}

// Gap filling starts from the rail's last point, which lags the preview's (the rail skips shorter
// steps) and survives a preview cleared under a finger that stays down.
TEST_F(NoDrawZoneTest, TheRailsOwnGapIsTestedToo) {
    Zone({0.5f, 0.05f, 0}, {0.1f, 0.1f});
    draw->currentRail = Rail0();
    Rail0()->points = {{0, 0, 0}};
    const Vector3 w{1, 0.1f, 0};                // from the rail's point the step clips the zone
    draw->lineRendererPoints = {{0, 0.2f, 0}};  // from the preview's it passes above
    EXPECT_FALSE(draw->IsValidLine(w));
    draw->lineRendererPoints.clear();
    EXPECT_FALSE(draw->IsValidLine(w));
    Rail0()->points = {{0, 0.2f, 0}};
    EXPECT_TRUE(draw->IsValidLine(w));
    draw->currentRail = nullptr;
}

// Off the view by more than a screen no pointer reaches: such points are refused like a zone's,
// and a press there starts nothing.
TEST_F(NoDrawZoneTest, PointsBeyondReachAreRefused) {
    struct Case {
        const char* name;
        engine::Vector2 screen;  // reference pixels, 1080 x 1920
        bool valid;
    };
    const Case cases[] = {
        {"on screen", {540, 960}, true},
        {"half a screen off to the left", {-540, 960}, true},
        {"almost two screens up", {540, 3800}, true},
        {"past a screen to the right", {2170, 960}, false},
        {"far below", {540, -1e7f}, false},
        {"not a number", {std::nanf(""), 960}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.valid, draw->IsValidPoint(c.screen)) << c.name;

    Stroke({{0, 0, 0}, {1, 0, 0}}, false);
    const size_t gathered = Rail0()->points.size();
    h.PointerMove({540, 1e7f});
    h.Frame();
    EXPECT_TRUE(draw->touching) << "the stroke goes on";
    EXPECT_EQ(gathered, Rail0()->points.size());
    EXPECT_EQ(2, draw->invalidLineLR->positionCount());
    Release({1, 0, 0});

    h.PointerDown({-5000, 960});
    h.Frame();
    EXPECT_FALSE(draw->touching);
}

// A rail holds a bounded number of points: a scribble long past it is refused point by point, the
// stroke goes on, and the rail still builds.
TEST_F(NoDrawZoneTest, AStrokeStopsGatheringAtItsCap) {
    h.PointerDown(Screen({-2.5f, 0, 0}));
    h.Frame();
    // Each frame crosses the screen: about 50 filled points a frame on the rail.
    for (int i = 0; i < 400; ++i) {
        h.PointerMove(Screen({i % 2 ? 2.5f : -2.5f, -4 + 0.02f * i, 0}));
        h.Frame();
    }
    EXPECT_TRUE(draw->touching);
    // The preview, more finely spaced, fills first; either list at its cap ends the gathering.
    EXPECT_LE(Rail0()->points.size(), DrawUtils::MAX_STROKE_POINTS);
    EXPECT_GT(Rail0()->points.size(), DrawUtils::MAX_STROKE_POINTS * 9 / 10);
    EXPECT_EQ(DrawUtils::MAX_STROKE_POINTS, draw->lineRendererPoints.size());
    EXPECT_EQ(2, draw->invalidLineLR->positionCount()) << "the refusal shows";
    Release({0, 0, 0});
    EXPECT_EQ(1, ActivePoolRails());
    EXPECT_EQ(4 * Rail0()->points.size() - 4, Rail0()->mesh->vertices.size());
}

TEST_F(NoDrawZoneTest, WithoutAnAcceptedPointAnInvalidPositionShowsNoBlockedSegment) {
    Zone({0, 2, 0}, {6, 1});
    Stroke({{0, 0, 0}}, false);
    draw->Restart();  // a restart while the finger is down empties the preview
    h.PointerMove(Screen({0, 2, 0}));
    h.Frame();
    EXPECT_TRUE(draw->touching);
    EXPECT_EQ(0, draw->invalidLineLR->positionCount());
}
